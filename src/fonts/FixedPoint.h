// The 16.16 fixed point in which the scales of fonts are stored.
#pragma once

#include <cstdint>

namespace kestrun {

inline constexpr uint32_t kFixedOne = 0x10000;

constexpr float FixedToFloat(uint32_t scale) { return static_cast<float>(scale) / kFixedOne; }

}  // namespace kestrun
