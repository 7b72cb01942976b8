// The arguments of GDI's blits, gathered so that they can be handed on.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/math/ORect.h"
#include "gdi/objects/BrushObjRef.h"
#include "gdi/objects/ClipObjRef.h"
#include "gdi/objects/SurfObjRef.h"
#include "gdi/objects/XlateObjRef.h"

namespace kestrun {

// Raster operations on pattern, source and destination. The first and last mean all bits 0 and all
// bits 1, which are black and white on some surfaces only.
enum class Rop3 : uint8_t {
  Blackness = 0x00,
  DestinationAndNotSource = 0x22,
  PatternInvert = 0x5A,
  SourceAnd = 0x88,
  SourceCopy = 0xCC,
  SourcePaint = 0xEE,
  PatternCopy = 0xF0,
  Whiteness = 0xFF,
};

// The same operation on both sides of a mask.
constexpr ROP4 ToRop4(Rop3 operation) { return static_cast<ROP4>(operation) * 0x0101; }

// All zero when they have nothing in common.
constexpr ORect IntersectRectangles(const ORect& a, const ORect& b) {
  ORect common;
  common.Intersect(a, b);
  return common;
}

// What every blit has. Source and mask may be absent.
struct BlitCall {
  // The colours (0x00BBGGRR) of the source's indices; none when its pixels are colours themselves.
  std::vector<uint32_t> GetSourcePalette(const ColorPalette& device_palette) const;

  SurfObjRef target;
  SurfObjRef source;
  SurfObjRef mask;
  ClipObjRef clip;
  XlateObjRef xlate;
  ORect target_rect;
  POINTL* mask_point = nullptr;
};

// A blit that combines pattern, source and destination, dot for dot.
struct BitBltCall : BlitCall {
  Rop3 GetRop3() const { return static_cast<Rop3>(rop4 & 0xFF); }
  bool HasOneBitSource() const { return source && source.GetFormat() == BMF_1BPP; }
  bool DrawWithEngine(SURFOBJ* surface) const;

  POINTL* source_point = nullptr;
  BrushObjRef brush;
  POINTL* brush_origin = nullptr;
  ROP4 rop4 = 0;
};

// A copy of a source at any size. A target rectangle whose edges are swapped mirrors it.
struct StretchCall : BlitCall {
  ORect GetOrderedTargetRect() const;
  bool DrawWithEngine(SURFOBJ* surface, ULONG stretch_mode) const;

  ORect source_rect;
  COLORADJUSTMENT adjustment{};
  POINTL* halftone_origin = nullptr;
  ULONG mode = BLACKONWHITE;
};

}  // namespace kestrun
