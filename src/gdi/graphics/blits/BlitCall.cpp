/*
 * Passes the gathered arguments of a blit back to GDI's engine, on a surface that the caller
 * chooses, and works out the source's palette and the target's ordered edges for code that draws
 * by itself.
 */
#include "gdi/graphics/blits/BlitCall.h"

#include <algorithm>

namespace kestrun {

std::vector<uint32_t> BlitCall::GetSourcePalette(const ColorPalette& device_palette) const {
  // The BMF constants for 1, 4, 8, 16, 24 and 32 bits rise with the depth, so this leaves the
  // formats with indices.
  if (source.GetFormat() >= BMF_16BPP) return {};
  return xlate.GetPalette(static_cast<uint32_t>(source.GetColorCount()), device_palette);
}

bool BitBltCall::DrawWithEngine(SURFOBJ* surface) const {
  RECTL to = target_rect.ToRectl();
  return EngBitBlt(surface, source.Get(), mask.Get(), clip.Get(), xlate.Get(), &to, source_point,
                   mask_point, brush.Get(), brush_origin, rop4);
}

// Edges 300 and 100 come back as 100 and 300, so the mirroring is lost and must be read from
// target_rect.
ORect StretchCall::GetOrderedTargetRect() const {
  const auto [left, right] = std::minmax(target_rect.left, target_rect.right);
  const auto [top, bottom] = std::minmax(target_rect.top, target_rect.bottom);
  return {left, top, right, bottom};
}

bool StretchCall::DrawWithEngine(SURFOBJ* surface, ULONG stretch_mode) const {
  RECTL to = target_rect.ToRectl();
  RECTL from = source_rect.ToRectl();
  // The engine wants pointers it could write through, so it gets copies and the call stays
  // unchanged.
  COLORADJUSTMENT colors = adjustment;
  return EngStretchBlt(surface, source.Get(), mask.Get(), clip.Get(), xlate.Get(), &colors,
                       halftone_origin, &to, &from, mask_point, stretch_mode);
}

}  // namespace kestrun
