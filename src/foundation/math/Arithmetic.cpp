/*
 * Holds the scaling and vector length routines that are too long for the header.
 */
#include "foundation/math/Arithmetic.h"

#include <cmath>

#include "platform/Kernel.h"

namespace kestrun {

int32_t MulDivInt(int32_t a, int32_t b, int32_t c) { return MulDiv(a, b, c); }

uint32_t MulDivUnsigned(uint32_t a, uint32_t b, uint32_t c) {
  if (c == 0) return 0;
  if (a == c) return b;
  if (b == c) return a;
  const uint64_t product = uint64_t{a} * b;
  const auto high = static_cast<uint32_t>(product >> 32);
  const auto low = static_cast<uint32_t>(product);
  // Half the divisor is added to round: 6 * 7 / 4 gives (42 + 2) / 4 = 11.
  return high % c * (UINT32_MAX / c) + (low + c / 2) / c;
}

int32_t IntHypot(int32_t x, int32_t y) {
  if (x == 0) return AbsInt(y);
  if (y == 0) return AbsInt(x);
  const auto square = [](int32_t side) {
    // Converting before multiplying avoids integer overflow, for instance at 65536.
    return static_cast<float>(side) * static_cast<float>(side);
  };
  return RoundToInt(std::sqrt(square(x) + square(y)));
}

}  // namespace kestrun
