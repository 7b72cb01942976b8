#include "fonts/truetype/TrueTypeFontMetrics.h"

#include "fonts/FaceName.h"
#include "fonts/FontBounds.h"
#include "fonts/StoredFonts.h"
#include "fonts/truetype/FontInfoDC.h"
#include "foundation/containers/ByteReader.h"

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
  return GetWidthAt(size_t{character} - metrics_.tmFirstChar);
}

bool TrueTypeFontMetrics::LoadCached() {
  ORegistry registry;
  registry.SetBasePath("LOCAL:TrueType Metrics/" + ORegistry::EscapeName(font_.lfFaceName) + ',' +
                       OString::FromInt(font_.lfWeight) + ',' + OString::FromInt(font_.lfItalic));
  TEXTMETRICW metrics{};
  if (registry.GetBinary("Text Metrics", WritableBytesOf(metrics)) != sizeof metrics) return false;
  metrics_ = metrics;
  widths_.clear();
  if (IsVariablePitch()) {
    const Bytes widths = ReadWholeValue(registry, "Widths");
    ByteReader reader(widths);
    while (const auto width = reader.Read<uint16_t>()) widths_.push_back(*width);
  }
  charsets_ = ReadWholeValue(registry, "Character Sets", kMaxTrueTypeCharsets);
  return true;
}

bool TrueTypeFontMetrics::Measure() {
  FontInfoDC info;
  const HDC dc = info.EnsureDC();
  if (!dc) return false;
  SetMapMode(dc, MM_TEXT);
  TEXTMETRICW metrics{};
  if (!info.SelectFont(font_) || !GetTextMetricsW(dc, &metrics)) return false;
  metrics_ = metrics;
  widths_.clear();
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
  for (UINT character = first; character <= last; ++character) {
    ABC& abc = range[character - first];
    const bool measured = has_range || GetCharABCWidthsW(dc, character, character, &abc);
    const int64_t advance = int64_t{abc.abcA} + abc.abcB + abc.abcC;
    widths_.push_back(static_cast<uint16_t>(measured ? advance : metrics_.tmAveCharWidth));
  }
}

}  // namespace kestrun
