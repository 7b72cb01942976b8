#include "gdi/text/TextOutString.h"

#include <algorithm>
#include <span>

#include "driver/core/base/drawing/FontQueries.h"
#include "driver/core/base/prtdev.h"
#include "fonts/truetype/FontInfoDC.h"
#include "foundation/diagnostics/OException.h"
#include "gdi/pdev/DriverLayer_Win32.h"
#include "gdi/text/RightToLeftText.h"
#include "gdi/text/fonts/ScaledFont.h"

namespace kestrun {
namespace {

constexpr HGLYPH kFullStop = '.';

void BlankControlCharacters(WideString& text) {
  for (WCHAR& character : text) character = std::max<WCHAR>(character, TEXT(' '));
}

// In 28.4 fixed point; 0 when GDI cannot supply the glyph.
FIX QueryGlyphAdvance(FONTOBJ* font, HGLYPH glyph) {
  void* data = nullptr;
  const ULONG count = FONTOBJ_cGetGlyphs(font, FO_GLYPHBITS, 1, &glyph, &data);
  return count == 1 && data ? static_cast<const GLYPHDATA*>(data)->fxD : 0;
}

uint16_t ToAdvance(FIX width) { return static_cast<uint16_t>(FixToPixels(width)); }

template <typename Measure>
std::vector<uint16_t> MeasureGlyphs(STROBJ* string, Measure measure) {
  std::vector<uint16_t> advances;
  advances.reserve(string->cGlyphs);
  STROBJ_vEnumStart(string);
  for (BOOL more = TRUE; more == TRUE;) {
    ULONG count = 0;
    GLYPHPOS* glyphs = nullptr;
    more = STROBJ_bEnum(string, &count, &glyphs);
    if (!glyphs || more == static_cast<BOOL>(DDI_ERROR)) break;
    for (const GLYPHPOS& glyph : std::span(glyphs, count)) {
      advances.push_back(ToAdvance(measure(glyph.hg)));
    }
  }
  return advances;
}

}  // namespace

WideString& TextOutString::GetText() {
  if (!text_) text_ = font_.IsDeviceFont() ? BuildDeviceText() : BuildText();
  return *text_;
}

WideString TextOutString::BuildText() const {
  WideString text(string_.GetString());
  if (string_.GetAccelFlags() & SO_GLYPHINDEX_TEXTOUT) {
    LOGFONTW font;
    font_.FillLogFont(font);
    FontInfoDC dc;
    font.lfCharSet = dc.GetMatchingCharset(font);
    if (!dc.SelectFont(font)) throw OException(ERROR_NOT_ENOUGH_MEMORY);
    for (WCHAR& unit : text) unit = dc.GlyphIndexToChar(unit);
  }
  text = MapSymbolPrivateUseToLowByte(text);
  BlankControlCharacters(text);
  return text;
}

WideString TextOutString::BuildDeviceText() const {
  WideString text(string_.GetString());
  BlankControlCharacters(text);
  if (!ContainsRightToLeftText(text)) return text;
  LOGFONTW font;
  font_.FillLogFont(font);
  return ShapeRightToLeftText(text, font,
                              pdev_.GetDevice().GetApplicationState().reading_order_record);
}

const std::vector<uint16_t>& TextOutString::GetGlyphPositions() {
  if (!advances_) {
    advances_ = font_.IsDeviceFont() ? QueryDeviceAdvances() : QueryGlyphAdvances();
    advances_->resize(GetText().size());
  }
  return *advances_;
}

std::vector<uint16_t> TextOutString::QueryDeviceAdvances() {
  const ScaledFont scaled = ScaledFont::Create(pdev_, font_).value();
  const auto measure = [&](HGLYPH glyph) { return scaled.GetAdvanceWidth(glyph); };
  if (GetText().size() == string_.Get()->cGlyphs) return MeasureGlyphs(string_.Get(), measure);

  // Shaping has joined or split characters, so GDI's glyphs no longer belong to the text.
  std::vector<uint16_t> advances;
  for (const WCHAR character : GetText()) advances.push_back(ToAdvance(measure(character)));
  return advances;
}

std::vector<uint16_t> TextOutString::QueryGlyphAdvances() const {
  return MeasureGlyphs(string_.Get(),
                       [&](HGLYPH glyph) { return QueryGlyphAdvance(font_.Get(), glyph); });
}

int32_t TextOutString::GetRoomInCharacters(OPoint start, uint32_t quadrant,
                                           bool downloaded_font) const {
  const FIX advance = downloaded_font
                          ? QueryGlyphAdvance(font_.Get(), kFullStop)
                          : ScaledFont::Create(pdev_, font_).value().GetAdvanceWidth(kFullStop);
  const prtdev& device = pdev_.GetDevice();
  const int32_t distances[] = {WrappingSub(device.GetPrintableWidth(), start.x), start.y, start.x,
                               WrappingSub(device.GetPrintableHeight(), start.y)};
  return distances[quadrant % std::size(distances)] / std::max(FixToPixels(advance), 1);
}

}  // namespace kestrun
