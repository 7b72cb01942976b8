#include "driver/core/base/fields/FieldSubString.h"

#include <algorithm>

#include "fonts/markup/Markup.h"
#include "foundation/text/TextFunctions.h"

namespace kestrun {
namespace {

constexpr std::string_view kEnglishMonths =
    "January,February,March,April,May,June,July,August,September,October,November,December";
constexpr std::string_view kEnglishDays =
    "Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday";

std::string_view GetValue(std::string_view markup, std::string_view key,
                          std::string_view fallback = {}) {
  const std::string_view value = FindMarkupValue(markup, key).value_or("");
  return value.empty() ? fallback : value;
}

std::vector<std::string> SplitAtCommas(std::string_view list) {
  std::vector<std::string> parts;
  for (size_t begin = 0; begin <= list.size();) {
    const size_t end = std::min(list.find(',', begin), list.size());
    parts.emplace_back(list.substr(begin, end - begin));
    begin = end + 1;
  }
  return parts;
}

std::array<int32_t, 3> ReadOffsets(std::string_view list) {
  const std::vector<std::string> parts = SplitAtCommas(list);
  if (parts.size() != 3) return {};
  return {ParseInt(parts[0]), ParseInt(parts[1]), ParseInt(parts[2])};
}

ClockRecord ReadClock(std::string_view markup) {
  return {.markup = std::string(markup),
          .format = std::string(GetValue(markup, "Format")),
          .language = std::string(GetValue(markup, "Language")),
          .month_names = SplitAtCommas(GetValue(markup, "LocalizeMonths", kEnglishMonths)),
          .day_names = SplitAtCommas(GetValue(markup, "LocalizeDays", kEnglishDays)),
          .date_offsets = ReadOffsets(GetValue(markup, "OffsetDate")),
          .time_offsets = ReadOffsets(GetValue(markup, "OffsetTime"))};
}

}  // namespace

void FieldSubString::Init(std::string_view text, bool is_markup, Flags<FieldDataFlag> kind,
                          int32_t increment) {
  text_ = text;
  is_markup_ = is_markup;
  flags_ = kind;
  increment_ = increment;
}

void FieldSubString::Parse() {
  // A default value may look like markup, and must not be read again.
  if (flags_.Has(FieldDataFlag::Template)) return;
  switch (is_markup_ ? GetLeadingMarkupKind(text_) : MarkupKind::None) {
    case MarkupKind::Template: return ParseTemplate();
    case MarkupKind::Clock:
      clock_ = ReadClock(text_);
      flags_.Set(FieldDataFlag::Clock);
      break;
    case MarkupKind::None: break;
  }
  source_ = text_;
}

void FieldSubString::ParseTemplate() {
  const std::string markup = text_;
  source_ = std::string(kFieldPlaceholder).append(":\"").append(GetValue(markup, "Name")) + "\"]";
  prompt_ = GetValue(markup, "Prompt", source_);
  minimum_ = ParseInt(GetValue(markup, "Minimum"));
  maximum_ = ParseInt(GetValue(markup, "Maximum"));
  text_ = GetValue(markup, "Data");
  flags_.Set(FieldDataFlag::Template);
}

uint32_t FieldSubString::GetKindFlags() const {
  constexpr int kFieldKindShift = 11;
  constexpr int kAnswerShift = 8;
  const bool markup = flags_.HasAny({FieldDataFlag::Clock, FieldDataFlag::Template});
  return (flags_.GetRaw() >> kFieldKindShift << kAnswerShift) + (markup ? 1 : 0);
}

}  // namespace kestrun
