// Functions on plain narrow and wide text. They know nothing of code pages, and fold only the
// letters a to z.
#pragma once

#include <algorithm>
#include <concepts>
#include <span>

#include "platform/Types.h"

namespace kestrun {

// The index that a search answers when it finds nothing.
inline constexpr int kNotFound = -1;

// The index for a position that a standard string's search answered.
constexpr int ToIndex(size_t position) {
  return position == std::string_view::npos ? kNotFound : static_cast<int>(position);
}

// A literal, array, pointer, standard string or view of narrow or of wide characters.
template <typename T>
concept NarrowText = std::convertible_to<const T&, std::string_view> && !std::is_null_pointer_v<T>;
template <typename T>
concept WideText = std::convertible_to<const T&, WideView> && !std::is_null_pointer_v<T>;
template <typename T>
concept PlainText = NarrowText<T> || WideText<T>;

// The text before the first NUL. A null pointer is an empty text, and an array without a NUL ends
// with its last element.
template <PlainText T>
constexpr auto TextOf(const T& text) {
  using View = std::conditional_t<NarrowText<T>, std::string_view, WideView>;
  if constexpr (std::is_pointer_v<T>) {
    return text ? View(text) : View();
  } else if constexpr (std::is_array_v<T>) {
    return TextOf(View(text, std::extent_v<T>));
  } else {
    const View view = text;
    return view.substr(0, view.find(typename View::value_type{}));
  }
}

constexpr size_t StringLength(const char* text) { return TextOf(text).size(); }
constexpr size_t WideStringLength(const WCHAR* text) { return TextOf(text).size(); }

template <typename Char>
constexpr bool IsAsciiDigit(Char c) {
  return c >= '0' && c <= '9';
}

template <typename Char>
constexpr Char ToUpperAscii(Char c) {
  return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

template <typename Char>
constexpr Char ToLowerAscii(Char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <typename Char>
constexpr bool IsAscii(Char c) {
  return static_cast<std::make_unsigned_t<Char>>(c) < 0x80;
}

template <typename Char>
constexpr bool IsAscii(std::basic_string_view<Char> text) {
  return std::all_of(text.begin(), text.end(), [](Char c) { return IsAscii(c); });
}

// Comparisons answer -1, 0 or 1. Wide units compare unsigned. Bytes compare signed, with the end
// of a text as 0, so a byte from 0x80 up is less than the end of a shorter text.
int StringCompare(std::string_view left, std::string_view right);
int StringCompare(WideView left, WideView right);
int StringCompareNoCase(std::string_view left, std::string_view right);
int StringCompareNoCase(WideView left, WideView right);
// A null pointer equals nothing: the answer is then -1.
int StringCompareNoCase(const char* left, const char* right);
int StringCompareNoCaseN(std::string_view left, std::string_view right, size_t count);

// Searches answer an index or kNotFound. A negative start counts as 0, and nothing, not even an
// empty part, is found from the end of the text on.
int NarrowStringFind(std::string_view text, std::string_view part, int start = 0);
int WideStringFind(WideView text, WideView part, int start = 0);
int StringFindNoCase(std::string_view text, std::string_view part);
int WideStringFindChar(WideView text, WCHAR c, int start = 0);
int NarrowFindOneOf(std::string_view text, std::string_view set, int start = 0);

// Whether the whole text matches: '?' takes one character, '*' any number. Case counts.
bool WildcardMatch(WideView pattern, WideView text);

// Fills `target` with the text and then zeros. A text that fills it gets no NUL.
void StringCopyPadded(std::span<char> target, std::string_view text);
void WideStringCopyPadded(std::span<WCHAR> target, WideView text);
// Copies the text and a NUL, cutting the text so that both fit. The rest of `target` stays.
void WideStringCopy(std::span<WCHAR> target, WideView text);

// Reads optional white space, an optional sign and decimal digits. 0 when there are none; a number
// out of range gives the nearest one that fits.
int32_t ParseInt(std::string_view text);

// Whether the text begins with two hexadecimal digits.
bool IsHexPair(std::string_view text);
// The value of the first two characters, which are not checked; 0 when there are fewer.
uint8_t HexPairToByte(std::string_view text);

}  // namespace kestrun
