/*
 * Turns a font request into pixel sizes and answers driver callbacks about the result.
 * Size::Requested settles the em and the horizontal scale, the constructor makes the transform
 * from them, and the text metrics are scaled from the same numbers, so measuring and drawing
 * agree. Glyphs are loaded through LoadGlyph on first use and cached. The FONTOBJ functions cast
 * straight to Font, so they must be handed nothing else.
 */
#include "standin/gdi/fonts/Font.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/Ddi.h"
#include "standin/gdi/Calls.h"

namespace standin {
namespace {

constexpr int64_t kDefaultEm = 16;
constexpr int64_t kLargestSize = 16384;
constexpr LONG kScreenResolution = 96;

LONG UnitsPerEm(const IFIMETRICS& metrics) { return std::max<LONG>(metrics.fwdUnitsPerEm, 1); }

// A negative height asks for the em, a positive one for the whole cell.
LONG RequestedEm(LONG height, const IFIMETRICS& metrics) {
  const LONG cell = std::max(metrics.fwdWinAscender + metrics.fwdWinDescender, 1);
  // Widened before negating, since the lowest LONG has no positive counterpart in 32 bits.
  int64_t em = -int64_t{height};
  if (height == 0) em = kDefaultEm;
  // With 2048 units to the em and a cell of 2384, a height of 20 becomes 20 * 2048 / 2384, or 17
  // pixels.
  if (height > 0) em = std::llround(static_cast<double>(height) * UnitsPerEm(metrics) / cell);
  return static_cast<LONG>(std::clamp<int64_t>(em, 1, kLargestSize));
}

BYTE PitchAndFamily(const Font& font) {
  const IFIMETRICS& metrics = font.metrics();
  BYTE bits = metrics.jWinPitchAndFamily & kFamilyBits;
  // TMPF_FIXED_PITCH means the opposite of its name: a set bit marks a variable-pitch font.
  if ((metrics.jWinPitchAndFamily & FIXED_PITCH) == 0) bits |= TMPF_FIXED_PITCH;
  if ((metrics.flInfo & FM_INFO_TECH_BITMAP) == 0) bits |= TMPF_VECTOR;
  return bits | ((font.flFontType & FO_TYPE_DEVICE) != 0 ? TMPF_DEVICE : TMPF_TRUETYPE);
}

}  // namespace

LOGFONTW MakeLogFont(std::u16string_view face, LONG em) {
  LOGFONTW font{};
  font.lfHeight = -em;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  // The structure starts zeroed and one place is held back, so the name ends in a NUL.
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  return font;
}

std::u16string_view FaceName(const LOGFONTW& font) {
  return {font.lfFaceName, std::find(font.lfFaceName, font.lfFaceName + LF_FACESIZE - 1, u'\0')};
}

std::u16string_view FamilyName(const IFIMETRICS& metrics) {
  // The offset counts bytes from the start of the metrics, so they must still sit in the block
  // that holds the name; a bare copy of the IFIMETRICS would lead to stray memory.
  return reinterpret_cast<const WCHAR*>(reinterpret_cast<const BYTE*>(&metrics) +
                                        metrics.dpwszFamilyName);
}

Font::Size Font::Size::Requested(const LOGFONTW& request, const IFIMETRICS& metrics) {
  Size size{.em = RequestedEm(request.lfHeight, metrics), .escapement = request.lfEscapement};
  size.x_scale = static_cast<double>(size.em) / UnitsPerEm(metrics);
  if (request.lfWidth != 0 && metrics.fwdAveCharWidth > 0) {
    const int64_t width = std::min(std::abs(int64_t{request.lfWidth}), kLargestSize);
    // The requested width is that of an average character: 10 pixels for an average of 1000 units
    // gives 0.01 pixels to a unit, whatever the height.
    size.x_scale = static_cast<double>(width) / metrics.fwdAveCharWidth;
  }
  return size;
}

Font::Font(FLONG type, IFIMETRICS* metrics, const Size& size)
    : FONTOBJ{},
      metrics_(metrics),
      size_(size),
      transform_(Transform::ScaleAndTurn(
          size.x_scale, static_cast<double>(size.em) / UnitsPerEm(*metrics), size.escapement)) {
  static std::atomic<ULONG> realised;
  iUniq = ++realised;
  iFace = 1;
  flFontType = type;
  cxMax = ScaleX(metrics->fwdMaxCharInc);
  sizLogResPpi = {kScreenResolution, kScreenResolution};
}

LONG Font::ScaleY(LONG units) const { return MulDiv(units, size_.em, UnitsPerEm(*metrics_)); }

LONG Font::ScaleX(LONG units) const {
  return static_cast<LONG>(std::lround(units * size_.x_scale));
}

TEXTMETRICW Font::TextMetrics() const {
  const IFIMETRICS& m = *metrics_;
  TEXTMETRICW text{};
  text.tmAscent = ScaleY(m.fwdWinAscender);
  text.tmDescent = ScaleY(m.fwdWinDescender);
  text.tmHeight = text.tmAscent + text.tmDescent;
  text.tmInternalLeading = text.tmHeight - size_.em;
  text.tmExternalLeading = ScaleY(m.fwdMacLineGap);
  text.tmAveCharWidth = ScaleX(m.fwdAveCharWidth);
  text.tmMaxCharWidth = ScaleX(m.fwdMaxCharInc);
  text.tmWeight = m.usWinWeight;
  text.tmDigitizedAspectX = sizLogResPpi.cx;
  text.tmDigitizedAspectY = sizLogResPpi.cy;
  text.tmFirstChar = m.wcFirstChar;
  text.tmLastChar = m.wcLastChar;
  text.tmDefaultChar = m.wcDefaultChar;
  text.tmBreakChar = m.wcBreakChar;
  text.tmItalic = (m.fsSelection & FM_SEL_ITALIC) != 0 ? 0xFF : 0;
  text.tmPitchAndFamily = PitchAndFamily(*this);
  text.tmCharSet = m.jWinCharSet;
  return text;
}

GLYPHDATA* Font::Glyph(HGLYPH handle) {
  // Entries are never removed and the map's elements stay put when it grows, so the pointer lasts
  // as long as the font.
  if (const auto known = glyphs_.find(handle); known != glyphs_.end()) return &known->second.data;
  CachedGlyph glyph;
  if (!LoadGlyph(handle, glyph)) return nullptr;
  glyph.data.hg = handle;
  // Moving the vector into the map below keeps its buffer, so this address stays right.
  glyph.data.gdf.pgb =
      glyph.bits.empty() ? nullptr : reinterpret_cast<GLYPHBITS*>(glyph.bits.data());
  return &glyphs_.emplace(handle, std::move(glyph)).first->second.data;
}

}  // namespace standin

using standin::Font;

IFIMETRICS* FONTOBJ_pifi(FONTOBJ* font) {
  return standin::ShouldFail(__func__) ? nullptr : &static_cast<Font*>(font)->metrics();
}

XFORMOBJ* FONTOBJ_pxoGetXform(FONTOBJ* font) {
  return standin::ShouldFail(__func__) ? nullptr : &static_cast<Font*>(font)->transform();
}

// Like the engine's own, it answers one glyph however many are asked for.
ULONG FONTOBJ_cGetGlyphs(FONTOBJ* font, ULONG mode, ULONG count, HGLYPH* glyphs, void** data) {
  return standin::Fallible<ULONG>(__func__, 0, [&]() -> ULONG {
    if (mode != FO_GLYPHBITS || count == 0) return 0;
    *data = static_cast<Font*>(font)->Glyph(*glyphs);
    return *data ? 1 : 0;
  });
}
