#include "gdi/text/fonts/FontMetrics_32.h"

#include <algorithm>
#include <optional>

#include "fonts/metrics/FontMetrics.h"
#include "foundation/text/CharacterSets.h"
#include "gdi/text/fonts/GlyphSets.h"

namespace kestrun {
namespace {

// The character sets whose text is more than the 256 characters of a code page.
constexpr BYTE kUnicodeCharsets[] = {SHIFTJIS_CHARSET,    HANGUL_CHARSET,     GB2312_CHARSET,
                                     CHINESEBIG5_CHARSET, VIETNAMESE_CHARSET, ARABIC_CHARSET};
constexpr WCHAR kFirstBeyondAscii = 0x80;

// Ideographs, kana and hangul.
constexpr bool IsFullWidth(WCHAR c) {
  return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7FF) ||
         (c >= 0xF900 && c <= 0xFAFF);
}

// The first byte of the character in a character set that has it.
std::optional<uint8_t> ToCharsetByte(WCHAR character, uint8_t charset) {
  if (character < kFirstBeyondAscii) return static_cast<uint8_t>(character);
  char bytes[2] = {};
  BOOL used_default = FALSE;
  const int count = WideCharToMultiByte(CharsetToCodePage(charset), WC_NO_BEST_FIT_CHARS,
                                        &character, 1, bytes, sizeof bytes, nullptr, &used_default);
  if (count == 0 || used_default) return std::nullopt;
  return static_cast<uint8_t>(bytes[0]);
}

}  // namespace

FontMetrics_32::FontMetrics_32(FontMetrics& font)
    : members_{&font}, ifi_(MakeDeviceIfiMetrics(font)) {}

void FontMetrics_32::AddFontMetrics(FontMetrics& font) {
  auto place = members_.begin() + 1;
  if (font.GetCharSet() == ANSI_CHARSET) place = members_.begin();
  if (IsDbcsCharset(font.GetCharSet())) place = members_.end();
  members_.insert(place, &font);
  WriteCharsetList();
}

void FontMetrics_32::WriteCharsetList() {
  ifi_.metrics.cjThis = sizeof ifi_;
  ifi_.metrics.dpCharSets = offsetof(DeviceIfiMetrics, charsets);
  BYTE* const first = std::begin(ifi_.charsets);
  BYTE* const last = std::end(ifi_.charsets) - 1;
  BYTE* end = first;
  for (const FontMetrics* member : members_) {
    const BYTE charset = member->GetCharSet();
    if (end != last && std::find(first, end, charset) == end) *end++ = charset;
  }
  *end = DEFAULT_CHARSET;
}

bool FontMetrics_32::IsUnicode() const {
  return members_.size() > 1 || std::ranges::count(kUnicodeCharsets, ifi_.metrics.jWinCharSet) != 0;
}

FD_GLYPHSET* FontMetrics_32::GetGlyphSet() {
  if (glyph_set_.empty()) {
    glyph_set_ = IsUnicode() ? GetUnicodeGlyphSet()
                             : GetCodePageGlyphSet(CharsetToCodePage(ifi_.metrics.jWinCharSet));
  }
  return glyph_set_.empty() ? nullptr : reinterpret_cast<FD_GLYPHSET*>(glyph_set_.data());
}

int32_t FontMetrics_32::GetCharWidth(WCHAR character) {
  const IFIMETRICS& metrics = ifi_.metrics;
  if (IsFullWidth(character)) return metrics.fwdMaxCharInc;
  if (metrics.flInfo & FM_INFO_CONSTANT_WIDTH) return metrics.fwdAveCharWidth;
  uint16_t& width = GetCachedWidth(character);
  if (width == 0) width = static_cast<uint16_t>(MeasureCharacter(character));
  if (width == 0) width = static_cast<uint16_t>(metrics.fwdAveCharWidth);
  return width;
}

uint16_t& FontMetrics_32::GetCachedWidth(WCHAR character) {
  const size_t page = character / kPageSize;
  if (page >= width_pages_.size()) width_pages_.resize(page + 1);
  if (!width_pages_[page]) width_pages_[page] = std::make_unique<WidthPage>();
  return (*width_pages_[page])[character % kPageSize];
}

int32_t FontMetrics_32::MeasureCharacter(WCHAR character) const {
  for (FontMetrics* member : members_) {
    if (const std::optional<uint8_t> byte = ToCharsetByte(character, member->GetCharSet())) {
      member->SetSize(0, 0);
      return member->GetCharWidth(*byte);
    }
  }
  return 0;
}

}  // namespace kestrun
