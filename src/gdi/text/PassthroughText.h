// Printer data that an application writes as text: all of its text in the text-only mode, or what
// stands between the printer's starting and ending escape sequences.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/math/OPoint.h"

namespace kestrun {

class prtdev;

// Where a string was drawn, which tells whether it continues the line of the one before it.
struct TextPlace {
  OPoint position;
  int32_t quadrant = 0;
};

// Cuts `text` into the sequences and the texts between them: views into it, none of them empty.
// After a starting sequence only the first ending sequence is cut out, as the others end nothing.
std::vector<WideView> SplitAtEscapeSequences(WideView text, WideView starting, WideView ending);

// Adds the string to the device's pass-through data, with its function characters expanded.
void PassTextThrough(prtdev& device, WideView text, const TextPlace& place);

// Hands the string's command text to the device, and puts spaces in place of it and of its
// sequences. Answers how many characters that were.
size_t ExtractCommandText(prtdev& device, WideString& text, const TextPlace& place);

}  // namespace kestrun
