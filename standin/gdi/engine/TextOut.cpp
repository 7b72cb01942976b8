// The engine's text.
#include <span>

#include "platform/Ddi.h"
#include "standin/gdi/Calls.h"
#include "standin/gdi/Rectangles.h"
#include "standin/gdi/engine/Painter.h"

namespace standin {
namespace {

void PaintGlyph(Painter& painter, GLYPHBITS& bits, POINTL at) {
  const SURFOBJ mask = ViewPixels(bits.aj, bits.sizlBitmap, BMF_1BPP,
                                  static_cast<LONG>(RowBytes(bits.sizlBitmap.cx, 1)));
  // The glyph's position is its origin, and ptlOrigin leads from there to the bitmap's top left
  // corner: 50 with an offset of -2 starts at 48.
  painter.Paint(painter.bounds(), {}, {&mask, {at.x + bits.ptlOrigin.x, at.y + bits.ptlOrigin.y}});
}

// With an increment, only the first glyph's position counts.
void PaintGlyphs(Painter& painter, STROBJ& string) {
  STROBJ_vEnumStart(&string);
  POINTL at{};
  bool is_first = true;
  for (bool more = true; more;) {
    ULONG count = 0;
    GLYPHPOS* batch = nullptr;
    // The last batch comes together with false, so its glyphs are painted before the loop looks at
    // the result.
    more = STROBJ_bEnum(&string, &count, &batch);
    for (const GLYPHPOS& glyph : std::span(batch, count)) {
      // An increment of 8 after a first glyph at 10 gives 18 and 26.
      at = is_first || string.ulCharInc == 0
               ? glyph.ptl
               : POINTL{at.x + static_cast<LONG>(string.ulCharInc), at.y};
      is_first = false;
      // A glyph without a bitmap paints nothing but has already moved the position on.
      if (glyph.pgdf->pgb) PaintGlyph(painter, *glyph.pgdf->pgb, at);
    }
  }
}

}  // namespace
}  // namespace standin

using namespace standin;

BOOL EngTextOut(SURFOBJ* surface, STROBJ* string, FONTOBJ* font, CLIPOBJ* clip, RECTL* extra_rects,
                RECTL* opaque_rect, BRUSHOBJ* fore_brush, BRUSHOBJ* opaque_brush,
                POINTL* brush_origin, MIX mix) {
  return Fallible<BOOL>(__func__, FALSE, [&] {
    if (!surface || !string || !font) return FALSE;
    if (opaque_rect) {
      // The background's mix sits above the low byte; zero there means R2_COPYPEN.
      const MIX back_mix = mix >> 8 != 0 ? mix >> 8 : R2_COPYPEN;
      Painter back(*surface, clip, opaque_brush, brush_origin,
                   rop::Unmasked(rop::FromMix(back_mix)));
      if (!back.CanPaint()) return FALSE;
      // The background must be painted before the glyphs, or it would cover them.
      back.Paint(*opaque_rect);
    }
    Painter fore(*surface, clip, fore_brush, brush_origin,
                 rop::Masked(rop::FromMix(mix), rop::kKeep));
    if (!fore.CanPaint()) return FALSE;
    PaintGlyphs(fore, *string);
    // An empty rectangle ends the list.
    for (; extra_rects && !IsEmpty(*extra_rects); ++extra_rects) fore.Paint(*extra_rects);
    return TRUE;
  });
}
