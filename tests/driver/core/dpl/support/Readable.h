#pragma once

#include <string>
#include <string_view>

namespace kestrun {

// The form in which streams are compared: "<SOH>", "<STX>" and "<ESC>", "<CR>" for a carriage
// return alone, "<1D>" for any other byte that is not printable, and "\n" for CR LF.
std::string Readable(std::string_view bytes);

}  // namespace kestrun
