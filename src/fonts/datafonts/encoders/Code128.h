// Turns text into the symbol characters of a Code 128 bar code.
#pragma once

#include <string>
#include <string_view>

#include "fonts/datafonts/records/Code128Characters.h"

namespace kestrun {

// How FNC1 to FNC4 stand in the text between TranslateFunctionCodes and EncodeCode128.
inline constexpr char kTextFnc1 = '\x81';
inline constexpr char kTextFnc2 = '\x82';
inline constexpr char kTextFnc3 = '\x83';
inline constexpr char kTextFnc4 = '\x84';

// Replaces "^1" to "^4" by the function codes. The automatic modes also spell the characters above
// 127 with FNC4; the others drop those bytes of the text that would read as function codes. The
// text is taken, and let go before the translation is built, since an included file can make it
// long.
std::string TranslateFunctionCodes(std::string text, Code128Mode mode);

// The start character and the data with every switch and shift, without check and stop character.
// `text` is translated and holds only what the mode accepts. In the manual mode a leading FNC1 is
// for the text to give, and `leading_fnc1` is ignored.
std::string EncodeCode128(std::string_view text, Code128Mode mode, bool leading_fnc1);

}  // namespace kestrun
