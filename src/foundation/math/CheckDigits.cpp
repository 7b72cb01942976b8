#include "foundation/math/CheckDigits.h"

#include <cstdint>

namespace kestrun {
namespace {

// The digit that brings the sum to a multiple of ten, when the rightmost digit and every second
// one to its left count as `weigh` says.
char CompleteToTen(std::string_view digits, int (*weigh)(int)) {
  int64_t sum = 0;
  for (size_t i = 0; i < digits.size(); ++i) {
    const int digit = digits[digits.size() - 1 - i] - '0';
    sum += i % 2 == 0 ? weigh(digit) : digit;
  }
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

}  // namespace

char CheckDigitMod10(std::string_view digits) {
  return CompleteToTen(digits, [](int digit) { return 3 * digit; });
}

char CheckDigitLuhn(std::string_view digits) {
  return CompleteToTen(digits, [](int digit) { return digit < 5 ? 2 * digit : 2 * digit - 9; });
}

char CheckCharMod43(std::string_view text) {
  constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
  size_t sum = 0;
  for (const char c : text) {
    if (const size_t value = kCharacters.find(c); value != kCharacters.npos) sum += value;
  }
  return kCharacters[sum % kCharacters.size()];
}

}  // namespace kestrun
