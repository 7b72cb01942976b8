// Small helpers for the encoders, which work on bytes and must not depend on a locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/TextFunctions.h"

namespace kestrun {

inline constexpr std::string_view kDecimalDigits = "0123456789";

constexpr bool IsByteInRange(char c, uint8_t first, uint8_t last) {
  return static_cast<uint8_t>(c) >= first && static_cast<uint8_t>(c) <= last;
}

// 0 to 15, or -1 for what is no hexadecimal digit.
constexpr int HexDigitValue(char c) {
  if (IsAsciiDigit(c)) return c - '0';
  return IsByteInRange(ToUpperAscii(c), 'A', 'F') ? ToUpperAscii(c) - 'A' + 10 : -1;
}

template <typename Predicate>
std::string KeepBytes(std::string_view text, Predicate accepts) {
  std::string kept(text);
  std::erase_if(kept, [&](char c) { return !accepts(c); });
  return kept;
}

inline std::string ToUpperBytes(std::string text) {
  for (char& c : text) c = ToUpperAscii(c);
  return text;
}

inline std::string PadWithZeros(std::string text, size_t length) {
  if (text.size() < length) text.insert(0, length - text.size(), '0');
  return text;
}

inline std::string PadToMultiple(std::string text, size_t unit) {
  text.insert(0, (unit - text.size() % unit) % unit, '0');
  return text;
}

}  // namespace kestrun
