#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/DdiTypes.h"

namespace standin {

// 0 for a format that the engine does not draw.
int BitsPerPixel(ULONG format);

inline RECTL Bounds(const SURFOBJ& surface) {
  return {0, 0, surface.sizlBitmap.cx, surface.sizlBitmap.cy};
}

inline size_t RowBytes(LONG width, int bits) { return (static_cast<size_t>(width) * bits + 7) / 8; }

inline uint8_t* Row(const SURFOBJ& surface, LONG y) {
  return static_cast<uint8_t*>(surface.pvScan0) + ptrdiff_t{y} * surface.lDelta;
}

// Pixels smaller than a byte begin at its top; larger ones are little-endian.
inline uint32_t ReadPixel(const uint8_t* row, int bits, size_t x) {
  const uint8_t* at = row + x * bits / 8;
  if (bits < 8) return *at >> (8 - bits - x * bits % 8) & ((1u << bits) - 1);
  uint32_t value = 0;
  for (int shift = 0; shift < bits; shift += 8) value |= uint32_t{*at++} << shift;
  return value;
}

inline void WritePixel(uint8_t* row, int bits, size_t x, uint32_t value) {
  uint8_t* at = row + x * bits / 8;
  if (bits < 8) {
    const size_t shift = 8 - bits - x * bits % 8;
    const uint32_t mask = ((1u << bits) - 1) << shift;
    *at = static_cast<uint8_t>((*at & ~mask) | (value << shift & mask));
    return;
  }
  for (int shift = 0; shift < bits; shift += 8) *at++ = static_cast<uint8_t>(value >> shift);
}

uint32_t PixelAt(const SURFOBJ& surface, LONG x, LONG y);
void SetPixelAt(const SURFOBJ& surface, LONG x, LONG y, uint32_t value);

// Describes memory of the caller's as a bitmap. Without BMF_TOPDOWN its first row is the bottom
// one.
SURFOBJ ViewPixels(void* memory, SIZEL size, ULONG format, LONG stride, FLONG flags = BMF_TOPDOWN);

// A SURFOBJ that owns its pixels, all 0 at first.
class Bitmap : public SURFOBJ {
 public:
  // Rows are padded to four bytes unless a stride is given.
  Bitmap(SIZEL size, ULONG format, FLONG flags = BMF_TOPDOWN, LONG stride = 0);
  Bitmap(Bitmap&&) = default;
  Bitmap& operator=(Bitmap&&) = default;

 private:
  // Gives the pixels back to the pages that the next bitmap of their size takes.
  struct GiveBack {
    size_t bytes;
    void operator()(uint8_t* memory) const;
  };
  std::unique_ptr<uint8_t[], GiveBack> memory_;
};

}  // namespace standin
