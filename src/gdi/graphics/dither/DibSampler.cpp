/*
 * Scales part of a bitmap by picking a source pixel for each scaled one. The setters describe the
 * bitmap, the source rectangle and the scaled size, and HasOutput must then be true before
 * anything is read. SelectColumns works out the source columns once, and FillScaled uses them for
 * each row it is asked for. Columns and rows share the arithmetic of Axis, which also does the
 * mirroring.
 */
#include "gdi/graphics/dither/DibSampler.h"

#include <algorithm>
#include <cstdlib>

#include "driver/core/base/raster/PixelFormat.h"
#include "settings/job/color/Rgb.h"

namespace kestrun {

int32_t DibSampler::Axis::Locate(int32_t scaled, int32_t limit) const {
  // With origin 10, length 4 and scaled length 8, scaled pixel 5 lands on 10 + 5 * 4 / 8 = 12.
  // Reversed, the step is 2 and it lands on 11. The product is taken in 64 bits, so large sizes do
  // not overflow.
  const int64_t step = reversed ? scaled_length - 1 - scaled : scaled;
  return std::clamp(SaturateToInt(origin + step * length / scaled_length), 0, limit - 1);
}

// The number of scaled pixels that show something before `pixel`.
int32_t DibSampler::Axis::CountBefore(int32_t pixel) const {
  // Rounds the division up, to agree with the rounding down in Locate. With length 4 scaled to 10,
  // the count before source pixel 1 is (10 - 1) / 4 + 1 = 3, as scaled pixels 0 to 2 show pixel 0.
  // The early returns also keep a length of zero from reaching the division.
  const int64_t distance = int64_t{pixel} - origin;
  if (distance <= 0) return 0;
  if (distance >= length) return scaled_length;
  return static_cast<int32_t>((distance * scaled_length - 1) / length + 1);
}

DibSampler::Axis::Range DibSampler::Axis::GetCoveredRange(int32_t limit) const {
  // With origin -2, length 4 and scaled length 8, the first four scaled pixels lie before the
  // bitmap and the range is 4 to 8. Reversed, it becomes 0 to 4.
  const Range range{CountBefore(0), CountBefore(limit)};
  return reversed ? Range{scaled_length - range.end, scaled_length - range.first} : range;
}

void DibSampler::Attach(const Dib& dib, std::span<const uint32_t> palette) {
  // Only the description is copied, so the pixels must stay in place for as long as rows are read.
  dib_ = dib;
  // All 256 entries are written, so GetPixel can look up any index without a check. Red and blue
  // are swapped to match the 0x00RRGGBB of the output.
  for (size_t index = 0; index < palette_.size(); ++index)
    palette_[index] = index < palette.size() ? SwapRedAndBlue(palette[index]) : 0;
}

void DibSampler::SetSourceRect(const ORect& rect) {
  columns_.origin = rect.left;
  // One edge is widened first, so the distance between far apart edges cannot overflow.
  columns_.length = std::abs(int64_t{rect.right} - rect.left);
  rows_.origin = rect.top;
  rows_.length = std::abs(int64_t{rect.bottom} - rect.top);
}

void DibSampler::SetDestinationSize(OPoint size) {
  columns_.scaled_length = size.x;
  rows_.scaled_length = size.y;
}

bool DibSampler::HasOutput() const {
  // The sizes must be above zero because Locate divides by the scaled length and clamps to the
  // last pixel of the bitmap.
  return dib_.top_row && dib_.bits_per_pixel != 0 &&
         std::min({dib_.size.x, dib_.size.y, columns_.scaled_length, rows_.scaled_length}) > 0;
}

ORect DibSampler::GetCoveredArea() const {
  const Axis::Range columns = columns_.GetCoveredRange(dib_.size.x);
  const Axis::Range rows = rows_.GetCoveredRange(dib_.size.y);
  return {columns.first, rows.first, columns.end, rows.end};
}

void DibSampler::SelectColumns(int32_t first, int32_t end) {
  // `end` must not be less than `first`, as the difference becomes a size.
  source_columns_.resize(end - first);
  colors_.resize(end - first);
  for (int32_t x = first; x < end; ++x)
    source_columns_[x - first] = columns_.Locate(x, dib_.size.x);
}

template <uint32_t kBitsPerPixel>
uint32_t DibSampler::GetPixel(const uint8_t* row, size_t x) const {
  // The leftmost pixel sits in the highest bits. At 1 bit, pixel 10 is in byte 1 with a shift of
  // 5. At 4 bits, pixel 3 is in byte 1 with a shift of 0.
  const uint8_t* at = row + x * kBitsPerPixel / 8;
  if constexpr (kBitsPerPixel <= 8) {
    const size_t shift = 8 - kBitsPerPixel - x * kBitsPerPixel % 8;
    return palette_[*at >> shift & ((1U << kBitsPerPixel) - 1)];
  } else if constexpr (kBitsPerPixel == 16) {
    return Expand555(at[0] | at[1] << 8);
  } else {
    // Blue comes first in memory, so this order gives 0x00RRGGBB. At 32 bits the fourth byte is
    // left out.
    return at[0] | at[1] << 8 | at[2] << 16;
  }
}

template <uint32_t kBitsPerPixel>
void DibSampler::ReadRow(const uint8_t* row) {
  uint32_t* color = colors_.data();
  for (const uint32_t x : source_columns_) *color++ = GetPixel<kBitsPerPixel>(row, x);
}

std::span<const uint32_t> DibSampler::FillScaled(int32_t row) {
  // The stride is signed, so a bitmap stored from the bottom up works with a negative one.
  const uint8_t* pixels = dib_.top_row + GetSourceRow(row) * dib_.stride;
  switch (dib_.bits_per_pixel) {
    case 1: ReadRow<1>(pixels); break;
    case 4: ReadRow<4>(pixels); break;
    case 8: ReadRow<8>(pixels); break;
    case 16: ReadRow<16>(pixels); break;
    case 24: ReadRow<24>(pixels); break;
    case 32: ReadRow<32>(pixels); break;
  }
  return colors_;
}

Bytes DibSampler::GetScaledBits() {
  // Replaces any earlier choice of columns.
  SelectColumns(0, columns_.scaled_length);
  Bytes bits(sizeof(Rgb) * colors_.size() * rows_.scaled_length);
  auto next = bits.begin();
  for (int32_t row = 0; row < rows_.scaled_length; ++row) {
    for (const uint32_t color : FillScaled(row)) {
      const Rgb pixel = Rgb::FromRedHigh(color);
      for (const uint8_t level : {pixel.blue, pixel.green, pixel.red}) *next++ = level;
    }
  }
  return bits;
}

void InitDibFromSurface(DibSampler& sampler, const SURFOBJ& surface,
                        std::span<const uint32_t> palette) {
  sampler.Attach({static_cast<const uint8_t*>(surface.pvScan0),
                  surface.lDelta,
                  {surface.sizlBitmap.cx, surface.sizlBitmap.cy},
                  GetFormatBitsPerPixel(surface.iBitmapFormat)},
                 palette);
}

}  // namespace kestrun
