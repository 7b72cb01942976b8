/*
 * Doubles idle markers for keeping and halves them again on the way back. Both directions rest on
 * IsIdleMarker, so a text must be unescaped with the flags it was escaped with to come back as it
 * was.
 */
#include "driver/core/base/job/PlaceholderMarks.h"

#include <algorithm>

#include "fonts/markup/Markup.h"

namespace kestrun {

bool IsMarkerInForce(WCHAR marker, Flags<MarkupMarker> in_force) {
  return in_force.Has(marker == kDeleteMarker ? MarkupMarker::Delete : MarkupMarker::Pilcrow);
}

bool IsIdleMarker(char byte, Flags<MarkupMarker> in_force) {
  // The cast stops a byte above 0x7F from being sign-extended into a different WCHAR.
  return IsMarkupMarker(byte) && !IsMarkerInForce(static_cast<uint8_t>(byte), in_force);
}

std::string EscapePlaceholderMarks(std::string_view text, Flags<MarkupMarker> in_force) {
  std::string escaped;
  escaped.reserve(GetEscapedTextLength(text, in_force));
  for (const char byte : text) escaped.append(IsIdleMarker(byte, in_force) ? 2 : 1, byte);
  return escaped;
}

size_t GetEscapedTextLength(std::string_view text, Flags<MarkupMarker> in_force) {
  const auto doubled = std::count_if(
      text.begin(), text.end(), [in_force](char byte) { return IsIdleMarker(byte, in_force); });
  return text.size() + static_cast<size_t>(doubled);
}

std::string UnescapePlaceholderMarks(std::string_view kept, Flags<MarkupMarker> in_force) {
  std::string text;
  text.reserve(kept.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    text += kept[i];
    // Steps over the second of a pair: two idle markers give one, while a lone one is kept.
    if (IsIdleMarker(kept[i], in_force) && i + 1 < kept.size() && kept[i + 1] == kept[i]) ++i;
  }
  return text;
}

}  // namespace kestrun
