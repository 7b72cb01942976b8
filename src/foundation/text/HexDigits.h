// Single hexadecimal digits.
#pragma once

#include "foundation/text/TextFunctions.h"

namespace kestrun {

// The upper-case digits, each at the index of its value.
inline constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Nothing is checked: whatever is no decimal digit is read as a letter, and gives 9 to 24.
template <typename Char>
constexpr int UncheckedHexValue(Char c) {
  return IsAsciiDigit(c) ? c - '0' : (c & 0x0F) + 9;
}

}  // namespace kestrun
