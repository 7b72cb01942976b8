// The context's text.
#include "standin/gdi/Rectangles.h"
#include "standin/gdi/printing/PrinterDC.h"

namespace standin {
namespace {

// Draws strings through the driver's TextOut or EngTextOut, then adds underline and strikeout as
// filled shapes of their own. DrawCellText turns a cell's corner and ExtTextOut-style flags into a
// start point and options, and hands them to TextOut. That lays out the glyphs, works out the clip
// and draws, and calls DrawRule only once the text has succeeded.
constexpr MIX kCopyMix = R2_COPYPEN << 8 | R2_COPYPEN;

POINTL operator+(POINTL a, POINTL b) { return {a.x + b.x, a.y + b.y}; }

// A string without extent still has a place.
RECTL DrawnArea(const GlyphString& string, const TextOptions& options) {
  RECTL area = string.bounds();
  area = Union(area, RectAt({area.left, area.top}, {1, 1}));
  if (!options.opaque) return area;
  // Without glyphs the opaque rectangle stands alone; a union would stretch it to the one pixel at
  // the string's start.
  return string.cGlyphs == 0 ? *options.opaque : Union(area, *options.opaque);
}

}  // namespace

bool PrinterDC::TextOut(POINTL start, std::u16string_view text, const TextOptions& options) {
  if (text.empty() && !options.opaque) return true;
  // Held here, as the driver may select another font and draw with it before it returns.
  const std::shared_ptr<Font> font = SelectedFont();
  GlyphString string;
  if (!font || !string.Layout(*font, start, text, options.glyph_indices, options.advances)) {
    return false;
  }
  const RECTL drawn = DrawnArea(string, options);
  auto clip = ClipFor(Intersection(drawn, options.clip.value_or(drawn)));
  if (!clip) return true;
  // DC_TRIVIAL lets a driver ignore the bounds. If the text spans 0 to 100 and the clip ends at
  // 60, it would draw past 60 unless told to clip to the rectangle.
  if (clip->iDComplexity == DC_TRIVIAL && !Contains(clip->rclBounds, drawn)) {
    clip->iDComplexity = DC_RECT;
  }

  Brush fore = SolidBrush(color_);
  Brush back = SolidBrush(background_color_);
  std::optional<RECTL> opaque = options.opaque;
  POINTL origin{};
  if (!Route(HOOK_TEXTOUT, driver_.TextOut, EngTextOut)(
          device_->surface(), &string, font.get(), &*clip, nullptr, opaque ? &*opaque : nullptr,
          &fore, &back, &origin, kCopyMix)) {
    return false;
  }
  return (!font_request().lfUnderline || DrawRule(string, font->Underline())) &&
         (!font_request().lfStrikeOut || DrawRule(string, font->StrikeOut()));
}

bool PrinterDC::DrawRule(const GlyphString& string, const Font::Rule& rule) {
  const POINTL from = string.start() + rule.offset;
  const POINTL to = string.end() + rule.offset;
  const POINTL opposite = to + rule.thickness;
  Brush brush = SolidBrush(color_);
  // A rule along an axis is a plain rectangle: from (10, 50) to (110, 50) with thickness (0, 2)
  // gives 10, 50, 110, 52. Any other slope needs the four-cornered path below.
  if (from.x == to.x || from.y == to.y) {
    return Blit({from.x, from.y, opposite.x, opposite.y}, nullptr, {}, &brush, rop::kPatternCopy);
  }
  Path path;
  path.AddFigure({from, to, opposite, from + rule.thickness});
  return Fill(path, brush, kCopyMix, FP_WINDINGMODE);
}

bool PrinterDC::DrawCellText(POINTL corner, UINT options, const RECT* rect,
                             std::u16string_view text, std::span<const INT> advances) {
  const std::shared_ptr<Font> font = SelectedFont();
  if (!font) return false;
  TextOptions text_options{.glyph_indices = (options & ETO_GLYPH_INDEX) != 0, .advances = advances};
  if (rect) {
    const RECTL area = Ordered({rect->left, rect->top, rect->right, rect->bottom});
    // The rectangle has an effect only through these flags, and one may be set without the other.
    if ((options & ETO_OPAQUE) != 0) text_options.opaque = area;
    if ((options & ETO_CLIPPED) != 0) text_options.clip = area;
  }
  const POINTL down = Transform::ScaleAndTurn(1, 1, font->escapement())
                          .ApplyRounded(0, font->ScaleY(font->metrics().fwdWinAscender));
  return TextOut(corner + down, text, text_options);
}

}  // namespace standin
