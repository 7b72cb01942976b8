#include "standin/kernel/Unicode.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

namespace standin {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// These two take one character off the front of a text that is not empty.
char32_t TakeCharacter(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  if (first >= 0xDC00 || text.empty() || (text.front() & 0xFC00) != 0xDC00) return kReplacement;
  const char32_t second = text.front();
  text.remove_prefix(1);
  return kFirstPaired + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

char32_t TakeCharacter(std::string_view& text) {
  const auto first = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (first < 0x80) return first;
  if (first < 0xC2 || first > 0xF4) return kReplacement;
  const int trail_count = first < 0xE0 ? 1 : first < 0xF0 ? 2 : 3;
  char32_t code = first & (0x3F >> trail_count);
  for (int i = 0; i < trail_count; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstPaired};
  return code < kSmallest[trail_count] || code > 0x10FFFF || IsSurrogate(code) ? kReplacement
                                                                               : code;
}

locale_t UnicodeLocale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
  constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string utf8;
  while (!text.empty()) {
    const char32_t code = TakeCharacter(text);
    int trail_count = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstPaired ? 2 : 3;
    utf8 += static_cast<char>(kLeadBits[trail_count] | code >> 6 * trail_count);
    while (trail_count-- > 0) utf8 += static_cast<char>(0x80 | (code >> 6 * trail_count & 0x3F));
  }
  return utf8;
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string text;
  while (!utf8.empty()) {
    const char32_t code = TakeCharacter(utf8);
    if (code < kFirstPaired) {
      text += static_cast<char16_t>(code);
    } else {
      text += static_cast<char16_t>(0xD800 | (code - kFirstPaired) >> 10);
      text += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
    }
  }
  return text;
}

char16_t ToUpper(char16_t unit) {
  if (unit < 0x80) return unit >= u'a' && unit <= u'z' ? unit - (u'a' - u'A') : unit;
  // Windows changes only letters that change back, which leaves out the micro sign, for one.
  const wint_t upper = towupper_l(unit, UnicodeLocale());
  return towlower_l(upper, UnicodeLocale()) == unit ? static_cast<char16_t>(upper) : unit;
}

char16_t ToLower(char16_t unit) {
  const auto lower = static_cast<char16_t>(towlower_l(unit, UnicodeLocale()));
  return ToUpper(lower) == unit ? lower : unit;
}

// Registry paths are looked up one name at a time through maps of these, so the loop is kept plain.
bool NoCaseLess::operator()(std::u16string_view left, std::u16string_view right) const {
  const char16_t* const left_units = left.data();
  const char16_t* const right_units = right.data();
  const size_t common = std::min(left.size(), right.size());
  for (size_t i = 0; i < common; ++i) {
    if (left_units[i] == right_units[i]) continue;
    const char16_t upper_left = ToUpper(left_units[i]);
    const char16_t upper_right = ToUpper(right_units[i]);
    if (upper_left != upper_right) return upper_left < upper_right;
  }
  return left.size() < right.size();
}

bool EqualNoCase(std::u16string_view left, std::u16string_view right) {
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [](char16_t a, char16_t b) { return a == b || ToUpper(a) == ToUpper(b); });
}

}  // namespace standin
