/*
 * Gets the text metrics, character widths and character sets of one font, either from stored
 * registry values or by measuring it through GDI. Both ways put the text metrics in place first,
 * because the pitch in them decides whether widths are fetched at all. A fixed-pitch font
 * therefore has an empty width table, and its lookups fall back to the average. Both ways also
 * drop the byte width tables, which derive from the earlier widths and are rebuilt on request.
 */
#include "fonts/truetype/TrueTypeFontMetrics.h"

#include <bit>
#include <cstring>

#include "fonts/FaceName.h"
#include "fonts/FontBounds.h"
#include "fonts/StoredFonts.h"
#include "fonts/truetype/FontInfoDC.h"
#include "platform/Kernel.h"

namespace kestrun {
namespace {

constexpr int kMeasuringHeight = 2400;

}  // namespace

TrueTypeFontMetrics::TrueTypeFontMetrics(const LOGFONTW& request, Loading loading)
    : font_(MakeLogFont(request.lfFaceName, request.lfWeight, request.lfItalic != 0)) {
  font_.lfHeight = kMeasuringHeight;
  if (loading == Loading::AtOnce && !LoadCached()) Measure();
}

uint16_t TrueTypeFontMetrics::GetWidthAt(size_t index) const {
  return index < widths_.size() ? widths_[index] : static_cast<uint16_t>(metrics_.tmAveCharWidth);
}

uint16_t TrueTypeFontMetrics::GetCharWidth(WCHAR character) const {
  // A character below tmFirstChar wraps round to a huge index and so gets the average: with
  // tmFirstChar 32, character 31 becomes the largest size_t.
  return GetWidthAt(size_t{character} - metrics_.tmFirstChar);
}

std::shared_ptr<const std::vector<uint16_t>> TrueTypeFontMetrics::GetByteWidths(
    uint32_t code_page) const {
  std::shared_ptr<const std::vector<uint16_t>>& shared = byte_widths_[code_page];
  if (shared) return shared;
  const auto average = static_cast<uint16_t>(metrics_.tmAveCharWidth);
  std::vector<uint16_t> widths;
  widths.reserve(kLastByte - kFirstByte + 1);
  // The counter is an int because a uint8_t could never exceed 0xFF, and the loop would not end.
  for (int byte = kFirstByte; byte <= kLastByte; ++byte) {
    const auto narrow = static_cast<char>(byte);
    WCHAR wide = 0;
    const bool is_character = !IsDBCSLeadByteEx(code_page, static_cast<BYTE>(byte)) &&
                              MultiByteToWideChar(code_page, 0, &narrow, 1, &wide, 1) == 1;
    widths.push_back(is_character ? GetCharWidth(wide) : average);
  }
  shared = std::make_shared<const std::vector<uint16_t>>(std::move(widths));
  return shared;
}

bool TrueTypeFontMetrics::LoadCached() {
  ORegistry registry;
  registry.SetBasePath("LOCAL:TrueType Metrics/" + ORegistry::EscapeName(font_.lfFaceName) + ',' +
                       OString::FromInt(font_.lfWeight) + ',' + OString::FromInt(font_.lfItalic));
  // Read into a local, so that a missing or wrongly sized value leaves the present metrics
  // untouched.
  TEXTMETRICW metrics{};
  if (registry.GetBinary("Text Metrics", WritableBytesOf(metrics)) != sizeof metrics) return false;
  metrics_ = metrics;
  widths_.clear();
  byte_widths_.clear();
  if (IsVariablePitch()) {
    // Stored little-endian, as both targets hold them; an odd byte at the end is no width.
    static_assert(std::endian::native == std::endian::little);
    const Bytes widths = ReadWholeValue(registry, "Widths");
    // Five stored bytes give two widths. With none stored the table stays empty, and each
    // character gets the average.
    widths_.resize(widths.size() / sizeof(uint16_t));
    if (!widths_.empty()) {
      std::memcpy(widths_.data(), widths.data(), widths_.size() * sizeof(uint16_t));
    }
  }
  charsets_ = ReadWholeValue(registry, "Character Sets", kMaxTrueTypeCharsets);
  return true;
}

bool TrueTypeFontMetrics::Measure() {
  FontInfoDC info;
  const HDC dc = info.EnsureDC();
  if (!dc) return false;
  // In MM_TEXT one logical unit is one pixel, so the font's height and the widths measured here
  // are in pixels.
  SetMapMode(dc, MM_TEXT);
  TEXTMETRICW metrics{};
  if (!info.SelectFont(font_) || !GetTextMetricsW(dc, &metrics)) return false;
  metrics_ = metrics;
  widths_.clear();
  byte_widths_.clear();
  if (IsVariablePitch()) MeasureWidths(dc);
  charsets_ = info.CollectCharsets(font_);
  return true;
}

void TrueTypeFontMetrics::MeasureWidths(HDC dc) {
  const UINT first = metrics_.tmFirstChar;
  const UINT last = metrics_.tmLastChar;
  if (last < first) return;
  // A font spans tens of thousands of characters, so they are asked for one by one only when the
  // whole range is refused.
  std::vector<ABC> range(last - first + 1);
  const bool has_range = GetCharABCWidthsW(dc, first, last, range.data());
  widths_.reserve(range.size());
  // The counter is wider than a WCHAR, since last can be 0xFFFF and a 16-bit counter would wrap to
  // 0 there.
  for (UINT character = first; character <= last; ++character) {
    ABC& abc = range[character - first];
    const bool measured = has_range || GetCharABCWidthsW(dc, character, character, &abc);
    // The first and third parts may be negative: -20, 1000 and 30 give 1010. Summing in 64 bits
    // keeps their signs although abcB is unsigned.
    const int64_t advance = int64_t{abc.abcA} + abc.abcB + abc.abcC;
    widths_.push_back(static_cast<uint16_t>(measured ? advance : metrics_.tmAveCharWidth));
  }
}

}  // namespace kestrun
