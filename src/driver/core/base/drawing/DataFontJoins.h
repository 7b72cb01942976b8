#pragma once

#include <vector>

#include "fonts/datafonts/DataFontOutput.h"

namespace kestrun {

// The joins of a page's texts in data fonts before they are sent. Each keeps the list's order and
// appends to each output, in list order, every later one that belongs to it and that no earlier
// output has taken: what comparing every output with every later one would give, in n log n.

// Outputs in one RFID, magnetic-stripe or utility font become one, wherever they stand.
void JoinSameNonGraphicFonts(std::vector<DataFontOutput>& outputs);
// An output takes those in its font that start further along its line (`IsContinuedBy`).
void JoinContinuedLines(std::vector<DataFontOutput>& outputs);

}  // namespace kestrun
