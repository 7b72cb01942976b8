#include "fonts/truetype/TrueTypeFontMetrics.h"

#include "fonts/FaceName.h"
#include "fonts/truetype/FontInfoDC.h"
#include "foundation/containers/ByteReader.h"
#include "foundation/system/ORegistry.h"

namespace kestrun {
namespace {

constexpr int kMeasuringHeight = 2400;

Bytes ReadWholeValue(const ORegistry& registry, const OString& name) {
  Bytes value(registry.QueryValueSize(name).value_or(0));
  if (value.empty()) return value;
  value.resize(std::max(registry.GetBinary(name, value), 0));
  return value;
}

}  // namespace

TrueTypeFontMetrics::TrueTypeFontMetrics(const LOGFONTW& request) {
  LOGFONTW font = MakeLogFont(request.lfFaceName, request.lfWeight, request.lfItalic != 0);
  font.lfHeight = kMeasuringHeight;
  if (!LoadCached(font)) Measure(font);
}

uint16_t TrueTypeFontMetrics::GetCharWidth(WCHAR character) const {
  const size_t index = size_t{character} - metrics_.tmFirstChar;
  return index < widths_.size() ? widths_[index] : static_cast<uint16_t>(metrics_.tmAveCharWidth);
}

bool TrueTypeFontMetrics::LoadCached(const LOGFONTW& font) {
  ORegistry registry;
  registry.SetBasePath("LOCAL:TrueType Metrics/" + ORegistry::EscapeName(font.lfFaceName) + ',' +
                       OString::FromInt(font.lfWeight) + ',' + OString::FromInt(font.lfItalic));
  TEXTMETRICW metrics{};
  if (registry.GetBinary("Text Metrics", WritableBytesOf(metrics)) != sizeof metrics) return false;
  metrics_ = metrics;
  if (IsVariablePitch()) {
    const Bytes widths = ReadWholeValue(registry, "Widths");
    ByteReader reader(widths);
    while (const auto width = reader.Read<uint16_t>()) widths_.push_back(*width);
  }
  charsets_ = ReadWholeValue(registry, "Character Sets");
  return true;
}

void TrueTypeFontMetrics::Measure(const LOGFONTW& font) {
  FontInfoDC info;
  const HDC dc = info.EnsureDC();
  if (!dc) return;
  SetMapMode(dc, MM_TEXT);
  TEXTMETRICW metrics{};
  if (!info.SelectFont(font) || !GetTextMetricsW(dc, &metrics)) return;
  metrics_ = metrics;
  if (IsVariablePitch()) MeasureWidths(dc);
  charsets_ = info.CollectCharsets(font);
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
  for (UINT character = first; character <= last; ++character) {
    ABC& abc = range[character - first];
    const bool measured = has_range || GetCharABCWidthsW(dc, character, character, &abc);
    const int64_t advance = int64_t{abc.abcA} + abc.abcB + abc.abcC;
    widths_.push_back(static_cast<uint16_t>(measured ? advance : metrics_.tmAveCharWidth));
  }
}

}  // namespace kestrun
