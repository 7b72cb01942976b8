#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gdi/graphics/dither/DitherPattern.h"
#include "gdi/graphics/dither/ErrorDiffuser.h"
#include "gdi/graphics/dither/NearestColors.h"
#include "settings/job/color/ColorAdjustment.h"

namespace kestrun {

// How colours become indices. The numbers are those of the printer's spot colour mode; from Cmy on,
// and for numbers without a name, each channel is dithered alone into a plane of ink.
enum class DitherColorMode : uint32_t {
  Monochrome = 0,
  Palette = 1,
  Cmy = 2,
  Cmyk = 3,
  Spectrum = 4
};

// What a picture is reduced to.
struct DitherInks {
  DitherColorMode mode = DitherColorMode::Monochrome;
  std::span<const uint32_t> palette{};  // 0x00BBGGRR
};

// Corrects rows of colours by a job's colour adjustment and reduces them to palette indices by its
// dither method. In monochrome 0 is black and 1 white. Mirroring and flipping are the sampler's.
class ColorDitherer {
 public:
  ColorDitherer(const ColorAdjustment& parameters, const DitherInks& inks, size_t width);

  // Whether a dot depends on the dots before it.
  static bool IsErrorDiffusion(DitherMethod method) {
    return method >= DitherMethod::ErrorDiffusion;
  }

  // Takes a row of colours, 0x00RRGGBB, which serves every Run until the next is given.
  void Adjust(std::span<const uint32_t> colors);
  // The indices of the row that begins at `start` of the picture. They last until the next call.
  std::span<const uint8_t> Run(OPoint start);

 private:
  using LevelTable = std::array<int32_t, UINT8_MAX + 1>;

  uint8_t ChannelsToIndex(bool red, bool green, bool blue) const;
  void ApplyPattern(OPoint start);
  void ErrorDiffusion();

  DitherColorMode mode_;
  // Not yet clamped: a channel beyond its range still pulls the grey.
  LevelTable red_;
  LevelTable green_;
  LevelTable blue_;
  NearestColors palette_;
  // One of the two.
  std::optional<DitherPattern> pattern_;
  std::optional<ErrorDiffuser> diffuser_;

  std::vector<uint8_t> levels_;  // grey, or red, green and blue
  std::vector<DitherCell> cells_;
  std::vector<uint8_t> indices_;
};

}  // namespace kestrun
