// The markers of field markup that the application has put in force, and the way a kept text tells
// the other markers apart from markup: each of them is doubled, as ordinary text spells a marker.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/containers/Flags.h"
#include "platform/Types.h"

namespace kestrun {

// The characters that open markup in a field's text. One that is not in force stands for itself.
enum class MarkupMarker : uint32_t { Delete = 0x1, Pilcrow = 0x2 };

bool IsMarkerInForce(WCHAR marker, Flags<MarkupMarker> in_force);
// A marker that is not in force.
bool IsIdleMarker(char byte, Flags<MarkupMarker> in_force);

// Doubles each idle marker of the application's text.
std::string EscapePlaceholderMarks(std::string_view text, Flags<MarkupMarker> in_force);
size_t GetEscapedTextLength(std::string_view text, Flags<MarkupMarker> in_force);
// The application's own text again, for a rewrite that counts or cuts its bytes.
std::string UnescapePlaceholderMarks(std::string_view kept, Flags<MarkupMarker> in_force);

}  // namespace kestrun
