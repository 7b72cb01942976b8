#pragma once

#include <cstdint>
#include <vector>

#include "standin/gdi/engine/Bitmap.h"

namespace standin {

// Ternary raster operations: truth tables over pattern (4), source (2) and destination (1).
namespace rop {

inline constexpr uint8_t kBlackness = 0x00;
inline constexpr uint8_t kKeep = 0xAA;
inline constexpr uint8_t kSourceCopy = 0xCC;
inline constexpr uint8_t kPatternCopy = 0xF0;
inline constexpr uint8_t kWhiteness = 0xFF;

// The operation for where a mask is set and the one for where it is clear.
constexpr ROP4 Masked(uint8_t set, uint8_t clear) { return ROP4{clear} << 8 | set; }
constexpr ROP4 Unmasked(uint8_t operation) { return Masked(operation, operation); }
constexpr bool UsesSource(ROP4 rop4) { return ((rop4 >> 2 ^ rop4) & 0x3333) != 0; }
constexpr bool UsesPattern(ROP4 rop4) { return ((rop4 >> 4 ^ rop4) & 0x0F0F) != 0; }

// The operation of the R2_ code in the low byte, which less one is a table over pen and
// destination.
constexpr uint8_t FromMix(MIX mix) {
  const MIX table = (mix - 1) & 0xF;
  return static_cast<uint8_t>((table & 3) * 0x05 + (table >> 2) * 0x50);
}

}  // namespace rop

// A bitmap laid over a target, with its top left pixel at `corner`.
struct Layer {
  const SURFOBJ* pixels = nullptr;
  POINTL corner{};
};

// Applies one raster operation with one brush to areas of a surface, under a clip. All drawing ends
// here. It works on whole bytes of raw pixels, whatever their depth.
class Painter {
 public:
  // The clip, the brush and its origin may be null.
  Painter(const SURFOBJ& target, const CLIPOBJ* clip, const BRUSHOBJ* brush,
          const POINTL* brush_origin, ROP4 rop4);

  // False when the target's format is unknown, or the operation needs a brush and has none.
  bool CanPaint() const { return can_paint_; }
  // Encloses all that the clip and the surface's edges leave.
  const RECTL& bounds() const { return bounds_; }

  // Paints as much of `area` as the layers cover. The source has the target's format; the mask has
  // one bit a pixel.
  void Paint(RECTL area, const Layer& source = {}, const Layer& mask = {});

  // Bytes of a span's row, from `begin` up to `end`.
  struct Bytes {
    size_t begin;
    size_t end;
  };

 private:
  // The bytes of a target row that hold the pixels from `left` up to `right`.
  struct Span {
    LONG left;
    LONG right;
    size_t first_byte;
    size_t size;
  };
  enum Buffer { kPattern, kSource, kMask, kSetResult, kClearResult, kBufferCount };

  void PaintRect(const RECTL& rect, const Layer& source, const Layer& mask);
  void PaintRow(LONG y, const Span& span, const Layer& source, const Layer& mask);
  void Reserve(size_t row_size);
  uint8_t* buffer(Buffer which) { return buffers_.data() + which * buffer_size_; }
  void TilePattern(LONG y, const Span& span);
  Bytes MaskedBytes(const Layer& mask, LONG y, const Span& span) const;
  const uint8_t* AlignRow(const Layer& layer, LONG y, const Span& span, Bytes bytes, Buffer which);
  const uint8_t* MaskRow(const Layer& mask, LONG y, const Span& span, Bytes bytes);
  const uint8_t* Combine(uint8_t operation, const uint8_t* source, const uint8_t* destination,
                         Bytes bytes, Buffer which);
  void Store(uint8_t* destination, const uint8_t* result, const Span& span, Bytes bytes) const;

  const SURFOBJ& target_;
  int bits_;
  ROP4 rop4_;
  uint32_t solid_ = 0;
  const Bitmap* pattern_ = nullptr;
  POINTL pattern_origin_;
  bool can_paint_;
  std::vector<RECTL> visible_;
  RECTL bounds_{};
  std::vector<uint8_t> buffers_;
  size_t buffer_size_ = 0;
};

}  // namespace standin
