#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "gdi/graphics/dither/ColorDitherer.h"
#include "gdi/graphics/dither/DibSampler.h"

namespace kestrun {

// Hands out a window of a scaled and dithered picture, a row at a time from the bottom up. Patterns
// and diffusion begin at the whole picture's bottom left, so the window does not change its dots
// and a picture drawn in pieces has no seams.
class DitheredImage {
 public:
  // Error diffusion must work through much that lies outside the window. For a picture too large
  // for that it keeps to the window instead.
  static bool CanBeWorkedWhole(const DibSampler& sampler);

  // `window` lies inside the sampler's scaled picture and, like it, counts rows from the bottom.
  // The caller has set the ditherer up and applied the job's mirror and flip to the sampler. Both
  // must outlive this.
  DitheredImage(DibSampler& sampler, ColorDitherer& ditherer, const ORect& window);

  // The ditherer's output for each column of the window. It lasts until the next call.
  std::span<const uint8_t> NextRow();

 private:
  std::span<const uint8_t> DitherRow();

  DibSampler& sampler_;
  ColorDitherer& ditherer_;
  ORect window_;
  ORect work_;  // its top is the next row
  std::optional<int32_t> adjusted_source_row_;
};

}  // namespace kestrun
