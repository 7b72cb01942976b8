// The patterns with which GDI fills in colours that a one-bit page cannot show.
#pragma once

#include <array>
#include <cstdint>

#include "settings/job/color/ColorAdjustment.h"

namespace kestrun {

// 32 by 32 dots, the leftmost of a row in the top bit of its first byte. A set bit is white.
using DitherBrush = std::array<std::array<uint8_t, 4>, 32>;

// `color` is 0x00BBGGRR. The adjustment's negative, mirror and flip are for pictures alone.
DitherBrush MakeDitherBrush(const ColorAdjustment& adjustment, uint32_t color);

}  // namespace kestrun
