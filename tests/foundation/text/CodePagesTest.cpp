/*
 * Pins down a lenient UTF-8 codec that treats surrogates singly, and a byte swap that ends at a
 * NUL.
 */
#include "foundation/text/CodePages.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(Utf8, EncodesEveryUnitOnItsOwnAndReadsItBack) {
  const std::pair<WideView, std::string_view> cases[] = {
      {TEXT(""), ""},
      {TEXT("\x7F\x80"), "\x7F\xC2\x80"},
      {TEXT("\u07FF\u0800"), "\xDF\xBF\xE0\xA0\x80"},
      {TEXT("\u00E9\u20AC"), "\xC3\xA9\xE2\x82\xAC"},
      {TEXT("\U0001F600"), "\xED\xA0\xBD\xED\xB8\x80"},
  };
  for (const auto& [wide, bytes] : cases) {
    EXPECT_EQ(WideToUtf8(wide), bytes);
    EXPECT_EQ(Utf8ToWide(bytes), wide);
  }
}

TEST(Utf8, DecodingStopsAtTheEndOfTheText) {
  EXPECT_EQ(Utf8ToWide("a\xE2\x82"), TEXT("a"));
  // The length is given because the text contains a NUL, which cuts the three-byte sequence short.
  EXPECT_EQ(Utf8ToWide({"a\xE2\0bcd", 6}), TEXT("a"));
  EXPECT_EQ(Utf8ToWide("a\xC0\x80z"), TEXT("a"));
}

TEST(Utf8, DecodesFourBytesAndDoesNotCheckContinuations) {
  EXPECT_EQ(Utf8ToWide("\xF0\x9F\x98\x80xy"), TEXT("\U0001F600xy"));
  // 0xC3 gives 3 << 6 = 0xC0, and the low six bits of ")" give 0x29; together they are 0xE9.
  EXPECT_EQ(Utf8ToWide("\xC3)"), TEXT("\u00E9"));
  EXPECT_EQ(Utf8ToWide("\x82\x82\xAC"), TEXT("\u20AC"));
}

TEST(SwapWideBytes, StopsAtTheFirstNul) {
  WideString text = {0x20AC, 0x0041, 0, 0x0102};
  SwapWideBytes(text);
  EXPECT_EQ(text, (WideString{0xAC20, 0x4100, 0, 0x0102}));
}

}  // namespace
}  // namespace kestrun
