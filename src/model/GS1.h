#pragma once

#include <cstdint>
#include <string_view>

namespace kestrun {

// Whether a number is a GS1 application identifier of that many digits. The lists differ from the
// standard's, and human-readable texts are split by them.
bool IsGS1TwoDigitAI(int32_t number);
bool IsGS1ThreeDigitAI(int32_t number);
bool IsGS1FourDigitAI(int32_t number);

// True for an empty text too.
bool IsAllZeros(std::string_view text);

}  // namespace kestrun
