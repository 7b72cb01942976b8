// Numbers as DPL wants them.
#pragma once

#include <cstdint>
#include <string>

namespace kestrun {

// A sign if needed, then exactly `width` digits: higher ones are dropped.
std::string FormatFixedNumber(int32_t value, int width, bool force_sign = false);

// One of 0-9, A-Z and a-z, the nearest for a value outside them.
char GetRadixDigit(int32_t value);

// Rounds up; 0 for a resolution of 0.
int32_t DotsToHundredths(int64_t dots, int32_t dots_per_inch);

}  // namespace kestrun
