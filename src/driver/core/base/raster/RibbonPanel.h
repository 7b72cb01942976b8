#pragma once

#include <cstdint>

namespace kestrun {

// The panel of a card printer's ribbon that an image is meant for. Labels have only the first.
enum class RibbonPanel : uint16_t { Ink = 0, Overlay = 1, Inhibitor = 2, UV = 3 };

}  // namespace kestrun
