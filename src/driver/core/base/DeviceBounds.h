#pragma once

#include <cstdint>

namespace kestrun {

// Bounds on what the language-independent device takes from outside.

// The DEVMODE's resolution sizes the page bitmaps, which grow with its square. Label printers
// print at 600 dots per inch at the finest; a four by six inch page at this many takes 17 MB.
inline constexpr int16_t kMostDevmodeDotsPerInch = 1200;

}  // namespace kestrun
