// The check characters of bar codes. None of these functions validates its text.
#pragma once

#include <string_view>

namespace kestrun {

// The UPC and EAN rule: weights 3 and 1, from the right.
char CheckDigitMod10(std::string_view digits);
char CheckDigitLuhn(std::string_view digits);
// Code 39. A character outside its set adds nothing.
char CheckCharMod43(std::string_view text);

}  // namespace kestrun
