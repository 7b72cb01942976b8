// Stocks and job settings are measured in micrometres. These are for the conversions that must
// truncate or keep a fraction, where OMeasure would round.
#pragma once

#include <cstdint>

namespace kestrun {

inline constexpr int32_t kMicrometresPerInch = 25400;
inline constexpr int32_t kMicrometresPerHundredth = kMicrometresPerInch / 100;
inline constexpr int32_t kMicrometresPerTenthMm = 100;

}  // namespace kestrun
