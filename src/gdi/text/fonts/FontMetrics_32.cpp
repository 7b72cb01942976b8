#include "gdi/text/fonts/FontMetrics_32.h"

#include <algorithm>
#include <optional>

#include "fonts/metrics/FontMetrics.h"
#include "foundation/text/CharacterSets.h"
#include "gdi/text/fonts/DeviceIfiMemo.h"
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

// Text output may use a font at the size that the table left it at, so the record sets that now
// rather than when GDI first asks for its description.
FontMetrics_32::FontMetrics_32(FontMetrics& font) : described_font_(&font), first_member_(&font) {
  font.SetSize(0, 0);
}

void FontMetrics_32::AddFontMetrics(FontMetrics& font) {
  if (members_.empty()) members_.push_back(first_member_);
  auto place = members_.begin() + 1;
  if (font.GetCharSet() == ANSI_CHARSET) place = members_.begin();
  if (IsDbcsCharset(font.GetCharSet())) place = members_.end();
  members_.insert(place, &font);
  first_member_ = members_.front();
  if (description_) WriteCharsetList();
}

std::span<FontMetrics* const> FontMetrics_32::GetMembers() const {
  if (members_.empty()) return {&first_member_, 1};
  return members_;
}

const DeviceIfiMetrics& FontMetrics_32::GetDescription() {
  if (!description_) {
    description_ = DeviceIfiMemo::Describe(*described_font_);
    if (!members_.empty()) WriteCharsetList();
  }
  return listed_ ? *listed_ : *description_;
}

void FontMetrics_32::WriteCharsetList() {
  if (!listed_) listed_ = std::make_unique<DeviceIfiMetrics>(*description_);
  DeviceIfiMetrics& block = *listed_;
  block.metrics.cjThis = sizeof block;
  block.metrics.dpCharSets = offsetof(DeviceIfiMetrics, charsets);
  BYTE* const first = std::begin(block.charsets);
  BYTE* const last = std::end(block.charsets) - 1;
  BYTE* end = first;
  for (const FontMetrics* member : members_) {
    const BYTE charset = member->GetCharSet();
    if (end != last && std::find(first, end, charset) == end) *end++ = charset;
  }
  *end = DEFAULT_CHARSET;
}

bool FontMetrics_32::IsUnicode() {
  return !members_.empty() ||
         std::ranges::count(kUnicodeCharsets, GetDescription().metrics.jWinCharSet) != 0;
}

FD_GLYPHSET* FontMetrics_32::GetGlyphSet() {
  if (glyph_set_.empty()) {
    glyph_set_ = IsUnicode()
                     ? GetUnicodeGlyphSet()
                     : GetCodePageGlyphSet(CharsetToCodePage(GetDescription().metrics.jWinCharSet));
  }
  return glyph_set_.empty() ? nullptr : reinterpret_cast<FD_GLYPHSET*>(glyph_set_.data());
}

int32_t FontMetrics_32::GetCharWidth(WCHAR character) {
  const IFIMETRICS& metrics = GetDescription().metrics;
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
  for (FontMetrics* member : GetMembers()) {
    if (const std::optional<uint8_t> byte = ToCharsetByte(character, member->GetCharSet())) {
      member->SetSize(0, 0);
      return member->GetCharWidth(*byte);
    }
  }
  return 0;
}

}  // namespace kestrun
