// Text helpers for the stand-in and its users. They are no Windows calls and never fail.
#pragma once

#include <string>
#include <string_view>

namespace standin {

// What is not well-formed becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view utf8);

char16_t ToUpper(char16_t unit);
char16_t ToLower(char16_t unit);

// Orders names as Windows does, without regard to case.
struct NoCaseLess {
  using is_transparent = void;
  bool operator()(std::u16string_view left, std::u16string_view right) const;
};

bool EqualNoCase(std::u16string_view left, std::u16string_view right);

}  // namespace standin
