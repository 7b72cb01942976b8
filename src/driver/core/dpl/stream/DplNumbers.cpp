#include "driver/core/dpl/stream/DplNumbers.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/math/Arithmetic.h"

namespace kestrun {

std::string FormatFixedNumber(int32_t value, int width, bool force_sign) {
  std::string text(static_cast<size_t>(std::max(width, 1)), '0');
  int64_t rest = std::abs(int64_t{value});
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit, rest /= 10) {
    *digit = static_cast<char>('0' + rest % 10);
  }
  if (value < 0 || force_sign) text.insert(0, 1, value < 0 ? '-' : '+');
  return text;
}

char GetRadixDigit(int32_t value) {
  constexpr std::string_view kDigits =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  return kDigits[static_cast<size_t>(std::clamp<int32_t>(value, 0, kDigits.size() - 1))];
}

int32_t DotsToHundredths(int64_t dots, int32_t dots_per_inch) {
  if (dots_per_inch == 0) return 0;
  return SaturateToInt((dots_per_inch + dots * 100 - 1) / dots_per_inch);
}

}  // namespace kestrun
