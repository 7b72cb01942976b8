// The dithering rules in their plainest form: the whole picture in memory, one pixel at a time. It
// shares no code or table with the driver.
#pragma once

#include <cstdint>
#include <vector>

#include "settings/job/color/ColorAdjustment.h"
#include "standin/gdi/printing/PrinterDC.h"

namespace kestrun {

// Rows of palette indices, the top one first.
using IndexRows = std::vector<std::vector<uint8_t>>;

struct ReferenceBlit {
  const standin::Image& image;
  RECTL source;
  SIZEL size;
  ColorAdjustment parameters;
  uint32_t mode = 0;
  std::vector<uint32_t> palette{};
};

IndexRows DitherNaively(const ReferenceBlit& blit);

// Random pixels with runs of equal ones, pure black and pure white among them.
standin::Image NoiseImage(SIZEL size, ULONG format, FLONG flags = BMF_TOPDOWN);

}  // namespace kestrun
