// The syntax of the markup that applications write into the text of a field: a marker character,
// "[TEMPLATE:" or "[Clock:", keys such as Name("Batch") or Minimum(3), and the closing ");]".
// Narrow texts hold the markers as the bytes of the same values.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Types.h"

namespace kestrun {

// The two markers are interchangeable.
inline constexpr WCHAR kDeleteMarker = 0x7F;
inline constexpr WCHAR kPilcrowMarker = 0xB6;

constexpr bool IsMarkupMarker(WCHAR unit) {
  return unit == kDeleteMarker || unit == kPilcrowMarker;
}
constexpr bool IsMarkupMarker(char byte) {
  return IsMarkupMarker(static_cast<WCHAR>(static_cast<uint8_t>(byte)));
}

enum class MarkupKind { None, Template, Clock };

// The kind of markup that the text begins with, whether or not it is ever closed.
MarkupKind GetLeadingMarkupKind(WideView text);
MarkupKind GetLeadingMarkupKind(std::string_view text);
bool StartsWithMarkup(WideView text);

// The markup that the text begins with, up to and including its ");]". Empty when the text begins
// with none, or with one that is never closed: that is ordinary text.
WideView GetLeadingMarkup(WideView text);
std::string_view GetLeadingMarkup(std::string_view text);

bool ContainsTemplateMarkup(WideView text);
bool ContainsTemplateMarkup(std::string_view text);
bool ContainsClockMarkup(WideView text);
bool ContainsTemplateOrClockMarkup(WideView text);
bool ContainsTemplateOrClockMarkup(std::string_view text);

// The value of a key as a view into `markup`, without its quotation marks. Nothing when the key is
// absent or its value is not closed. A name inside another key's value is no key.
std::optional<WideView> FindMarkupValue(WideView markup, std::string_view key);
std::optional<std::string_view> FindMarkupValue(std::string_view markup, std::string_view key);

}  // namespace kestrun
