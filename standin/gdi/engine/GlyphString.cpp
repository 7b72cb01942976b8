#include "standin/gdi/engine/GlyphString.h"

#include "platform/Ddi.h"
#include "standin/gdi/Rectangles.h"

namespace standin {
namespace {

constexpr int64_t kFarthestGlyph = 1 << 27;

POINTL Moved(POINTL start, const Transform& turn, int64_t along, LONG down) {
  const POINTL by = turn.ApplyRounded(static_cast<double>(along), down);
  return {static_cast<LONG>(std::clamp(int64_t{start.x} + by.x, -kFarthestGlyph, kFarthestGlyph)),
          static_cast<LONG>(std::clamp(int64_t{start.y} + by.y, -kFarthestGlyph, kFarthestGlyph))};
}

}  // namespace

bool GlyphString::Layout(Font& font, POINTL start, std::u16string_view text, bool glyph_indices,
                         std::span<const INT> advances) {
  const Transform turn = Transform::ScaleAndTurn(1, 1, font.escapement());
  // Exactly as long as the text, so that a read beyond it is found.
  text_ = std::vector<WCHAR>(text.begin(), text.end());
  positions_.clear();
  positions_.reserve(text.size());
  int64_t length = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const HGLYPH handle = glyph_indices ? text[i] : font.GlyphHandle(text[i]);
    GLYPHDATA* glyph = font.Glyph(handle);
    if (!glyph) return false;
    positions_.push_back({handle, &glyph->gdf, Moved(start, turn, length, 0)});
    length += i < advances.size() ? advances[i] : (int64_t{glyph->fxD} + kFixOne / 2) >> 4;
  }
  Measure(font, turn, start, length);

  cGlyphs = static_cast<ULONG>(text.size());
  pwszOrg = text_.data();
  pgp = positions_.size() <= kBatchSize ? positions_.data() : nullptr;
  flAccel = (glyph_indices ? SO_GLYPHINDEX_TEXTOUT : 0) |
            (advances.empty() ? SO_FLAG_DEFAULT_PLACEMENT : 0) |
            (turn.matrix().eM11 == 1 ? SO_HORIZONTAL : 0);
  next_ = 0;
  return true;
}

void GlyphString::Measure(const Font& font, const Transform& turn, POINTL start, int64_t length) {
  const IFIMETRICS& metrics = font.metrics();
  const LONG ascent = font.ScaleY(metrics.fwdWinAscender);
  const LONG descent = font.ScaleY(metrics.fwdWinAscender + metrics.fwdWinDescender) - ascent;
  start_ = Moved(start, turn, 0, 0);
  end_ = Moved(start, turn, length, 0);
  rclBkGround = RectAt(start_, {});
  for (const int64_t along : {int64_t{0}, length}) {
    for (const LONG down : {-ascent, descent}) {
      rclBkGround = Union(rclBkGround, RectAt(Moved(start, turn, along, down), {}));
    }
  }
  bounds_ = rclBkGround;
  for (const GLYPHPOS& position : positions_) {
    const GLYPHBITS* bits = position.pgdf->pgb;
    if (!bits) continue;
    const POINTL corner{position.ptl.x + bits->ptlOrigin.x, position.ptl.y + bits->ptlOrigin.y};
    bounds_ = Union(bounds_, RectAt(corner, bits->sizlBitmap));
  }
}

bool GlyphString::Enumerate(ULONG& count, GLYPHPOS*& positions) {
  count = static_cast<ULONG>(std::min(kBatchSize, positions_.size() - next_));
  positions = positions_.data() + next_;
  next_ += count;
  return next_ < positions_.size();
}

}  // namespace standin

using standin::GlyphString;

void STROBJ_vEnumStart(STROBJ* string) { static_cast<GlyphString*>(string)->StartEnumeration(); }

BOOL STROBJ_bEnum(STROBJ* string, ULONG* count, GLYPHPOS** positions) {
  return static_cast<GlyphString*>(string)->Enumerate(*count, *positions);
}

BOOL STROBJ_bEnumPositionsOnly(STROBJ* string, ULONG* count, GLYPHPOS** positions) {
  return STROBJ_bEnum(string, count, positions);
}
