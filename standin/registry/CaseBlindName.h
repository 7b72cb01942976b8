// How the registry compares key and value names: without regard to case, as Windows does, which
// comes down to comparing them in upper case.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "standin/kernel/Unicode.h"

namespace standin {

// Names are mostly ASCII, whose letters are folded here without a call.
inline char16_t FoldUnit(char16_t unit) {
  if (unit >= 0x80) return ToUpper(unit);
  return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - (u'a' - u'A')) : unit;
}

// The name in upper case. Names are ordered as these compare.
std::u16string Fold(std::u16string_view name);

// Alike for names that differ only in case: FNV-1a over the folded units, which callers that walk
// a name anyway may take one unit at a time.
inline constexpr uint64_t kNoCaseHashStart = 0xCBF29CE484222325;
inline uint64_t HashNoCase(uint64_t hash, char16_t unit) {
  constexpr uint64_t kPrime = 0x100000001B3;
  return (hash ^ FoldUnit(unit)) * kPrime;
}
uint64_t HashNoCase(std::u16string_view name);

// Whether `name` is `folded` without regard to case.
bool MatchesFolded(std::u16string_view folded, std::u16string_view name);

// The same units, compared as bytes in one call rather than unit by unit.
inline bool SameUnits(std::u16string_view left, std::u16string_view right) {
  return left.size() == right.size() &&
         (left.empty() ||
          std::memcmp(left.data(), right.data(), left.size() * sizeof(char16_t)) == 0);
}

}  // namespace standin
