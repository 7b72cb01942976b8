// Integer arithmetic that is defined for every argument, as coordinates come from applications.
#pragma once

#include <algorithm>
#include <cstdint>

namespace kestrun {

// These wrap around at 32 bits, as the processor does.
constexpr int32_t WrappingAdd(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} + b); }
constexpr int32_t WrappingSub(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} - b); }
constexpr int32_t WrappingMul(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} * b); }

constexpr int32_t SaturateToInt(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// INT32_MIN, which has no opposite, stays as it is.
constexpr int32_t AbsInt(int32_t value) { return std::max(value, WrappingSub(0, value)); }

// Toward zero; INT32_MIN for a value that does not fit or is no number.
constexpr int32_t TruncateToInt(double value) {
  return value > INT32_MIN && value < INT32_MAX + 1.0 ? static_cast<int32_t>(value) : INT32_MIN;
}

// To the nearest integer, halves away from zero.
constexpr int32_t RoundToInt(float value) {
  return TruncateToInt(value < 0 ? value - 0.5F : value + 0.5F);
}

// a * b / c to the nearest integer, halves away from zero; -1 when c is 0 or the result does not
// fit.
int32_t MulDivInt(int32_t a, int32_t b, int32_t c);
// An estimate of a * b / c; 0 when c is 0.
uint32_t MulDivUnsigned(uint32_t a, uint32_t b, uint32_t c);
// The rounded length of a vector, computed in single precision.
int32_t IntHypot(int32_t x, int32_t y);

}  // namespace kestrun
