// The vocabulary of Code 128 data in a bar code record.
#pragma once

#include <cstdint>

namespace kestrun {

// Who chooses the code sets. Values above FixedC count as Auto.
enum class Code128Mode : uint8_t { Manual, Auto, AutoA, FixedA, FixedB, FixedC };

// The symbol characters 96 to 105 stand in the data as their value plus 128.
inline constexpr char kCode128Fnc3 = '\xE0';
inline constexpr char kCode128Fnc2 = '\xE1';
inline constexpr char kCode128Shift = '\xE2';
inline constexpr char kCode128CodeC = '\xE3';
inline constexpr char kCode128CodeB = '\xE4';  // FNC4 within set B
inline constexpr char kCode128CodeA = '\xE5';  // FNC4 within set A
inline constexpr char kCode128Fnc1 = '\xE6';
inline constexpr char kCode128StartA = '\xE7';
inline constexpr char kCode128StartB = '\xE8';
inline constexpr char kCode128StartC = '\xE9';

constexpr bool IsCode128Start(char c) {
  return c == kCode128StartA || c == kCode128StartB || c == kCode128StartC;
}

}  // namespace kestrun
