/*
 * Compares, searches, matches, copies and parses text held in views, without keeping any state
 * between calls. The narrow and wide functions hand their work to shared templates, so both kinds
 * follow the same rules, and comparison with or without case differs just in the fold applied to
 * each unit. Searches clip a negative start and turn npos into kNotFound. The copying functions
 * cut their source at its first NUL, while the comparisons and searches take a view at its full
 * length.
 */
#include "foundation/text/TextFunctions.h"

#include "foundation/math/Arithmetic.h"
#include "foundation/text/HexDigits.h"

namespace kestrun {
namespace {

// With an unsigned char, bytes from 0x80 up would sort behind ASCII instead of before it.
static_assert(std::is_signed_v<char> && std::is_unsigned_v<WCHAR>, "The orders rest on these");

template <typename Char, typename Fold>
int CompareUnits(std::basic_string_view<Char> left, std::basic_string_view<Char> right, Fold fold) {
  // The loop runs to the longer length and reads 0 past the end of the shorter text. "ab" against
  // "abc" is decided at index 2, where 0 is less than 'c', so the answer is -1.
  for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    const Char a = i < left.size() ? fold(left[i]) : Char{};
    const Char b = i < right.size() ? fold(right[i]) : Char{};
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

constexpr auto kKeepCase = [](auto c) { return c; };
// Folding to capitals also settles the order: '_' comes after the letters, where folding to small
// letters would put it before them.
constexpr auto kFoldCase = [](auto c) { return ToUpperAscii(c); };

size_t ToPosition(int start) { return static_cast<size_t>(std::max(start, 0)); }

template <typename View>
int FindPart(View text, View part, int start) {
  const size_t position = ToPosition(start);
  // The standard search would find an empty part right at the end of the text; this test rules
  // that out.
  return position < text.size() ? ToIndex(text.find(part, position)) : kNotFound;
}

template <typename Char>
void CopyPadded(std::span<Char> target, std::basic_string_view<Char> text) {
  const auto copied = TextOf(text).substr(0, target.size());
  std::fill(std::copy(copied.begin(), copied.end(), target.begin()), target.end(), Char{});
}

bool IsHexDigit(char c) { return kHexDigits.find(ToUpperAscii(c)) != kHexDigits.npos; }

}  // namespace

int StringCompare(std::string_view left, std::string_view right) {
  return CompareUnits(left, right, kKeepCase);
}

int StringCompare(WideView left, WideView right) { return CompareUnits(left, right, kKeepCase); }

int StringCompareNoCase(std::string_view left, std::string_view right) {
  return CompareUnits(left, right, kFoldCase);
}

int StringCompareNoCase(WideView left, WideView right) {
  return CompareUnits(left, right, kFoldCase);
}

int StringCompareNoCase(const char* left, const char* right) {
  return left && right ? StringCompareNoCase(TextOf(left), TextOf(right)) : -1;
}

int StringCompareNoCaseN(std::string_view left, std::string_view right, size_t count) {
  return StringCompareNoCase(left.substr(0, count), right.substr(0, count));
}

int NarrowStringFind(std::string_view text, std::string_view part, int start) {
  return FindPart(text, part, start);
}

int WideStringFind(WideView text, WideView part, int start) { return FindPart(text, part, start); }

int StringFindNoCase(std::string_view text, std::string_view part) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (StringCompareNoCaseN(text.substr(i), part, part.size()) == 0) return ToIndex(i);
  }
  return kNotFound;
}

int WideStringFindChar(WideView text, WCHAR c, int start) {
  return ToIndex(text.find(c, ToPosition(start)));
}

int NarrowFindOneOf(std::string_view text, std::string_view set, int start) {
  return ToIndex(text.find_first_of(set, ToPosition(start)));
}

// Only the latest '*' is ever given more characters, which keeps a hostile pattern from taking
// exponential time.
bool WildcardMatch(WideView pattern, WideView text) {
  size_t in_pattern = 0;
  size_t in_text = 0;
  size_t behind_star = WideView::npos;
  size_t taken_by_star = 0;
  while (in_text < text.size()) {
    const bool more = in_pattern < pattern.size();
    if (more && pattern[in_pattern] == '*') {
      // The star takes nothing at first. Its place is noted, so that a later mismatch can come
      // back to it.
      behind_star = ++in_pattern;
      taken_by_star = in_text;
    } else if (more && (pattern[in_pattern] == '?' || pattern[in_pattern] == text[in_text])) {
      ++in_pattern;
      ++in_text;
    } else if (behind_star != WideView::npos) {
      // The latest star takes one character more and the rest of the pattern is tried again. For
      // "*ab" on "aab", 'b' fails at index 1, the star takes the first 'a', and "ab" then matches.
      in_pattern = behind_star;
      in_text = ++taken_by_star;
    } else {
      return false;
    }
  }
  // With the text used up, what remains of the pattern may consist of stars alone: "ab**" matches
  // "ab", "ab?" does not.
  return pattern.find_first_not_of(TEXT('*'), in_pattern) == WideView::npos;
}

void StringCopyPadded(std::span<char> target, std::string_view text) { CopyPadded(target, text); }

void WideStringCopyPadded(std::span<WCHAR> target, WideView text) { CopyPadded(target, text); }

void WideStringCopy(std::span<WCHAR> target, WideView text) {
  // An empty target has no room for the NUL, and size() - 1 would wrap round.
  if (target.empty()) return;
  const WideView copied = TextOf(text).substr(0, target.size() - 1);
  // The span handed on is one unit longer than the text, so the padding is exactly the NUL. Four
  // units take "abcdef" as "abc" and a NUL.
  CopyPadded(target.first(copied.size() + 1), copied);
}

int32_t ParseInt(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  int64_t magnitude = 0;
  for (const char c : text) {
    // Stopping once the magnitude is past INT32_MAX keeps the 64-bit product from overflowing, and
    // the value is then already large enough to saturate. "-2147483648" still comes out exactly,
    // as its last digit has been added by then.
    if (!IsAsciiDigit(c) || magnitude > INT32_MAX) break;
    magnitude = magnitude * 10 + (c - '0');
  }
  return SaturateToInt(negative ? -magnitude : magnitude);
}

bool IsHexPair(std::string_view text) {
  return text.size() >= 2 && IsHexDigit(text[0]) && IsHexDigit(text[1]);
}

uint8_t HexPairToByte(std::string_view text) {
  // A NUL counts as the end of the text, so a pair that contains one is treated as too short.
  if (text.size() < 2 || text[0] == 0 || text[1] == 0) return 0;
  return static_cast<uint8_t>(UncheckedHexValue(text[0]) << 4 | UncheckedHexValue(text[1]));
}

}  // namespace kestrun
