/*
 * Checks text conversion between code pages and UTF-16, upper-casing, wvsprintfA formatting and
 * MulDiv. Small helpers wrap the Windows calls so that a test can compare whole strings instead of
 * buffers and counts. The conversions without a named page depend on the ANSI code page that the
 * controls set.
 */
#include <climits>

#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using StandInText = StandInTest;

// The length is passed along, so no terminator is counted or needed. A failed conversion returns 0
// and so gives an empty string.
std::u16string Decode(UINT code_page, std::string_view bytes) {
  WCHAR text[256];
  return {text, static_cast<size_t>(
                    MultiByteToWideChar(code_page, 0, bytes.data(), bytes.size(), text, 256))};
}

std::string Encode(UINT code_page, std::u16string_view text, DWORD flags = 0,
                   const char* default_character = nullptr, BOOL* used_default = nullptr) {
  char bytes[256];
  return {bytes,
          static_cast<size_t>(WideCharToMultiByte(code_page, flags, text.data(), text.size(), bytes,
                                                  256, default_character, used_default))};
}

std::string Print(const char* format, ...) {
  char text[1024];
  va_list arguments;
  va_start(arguments, format);
  // wvsprintfA writes at most 1024 bytes with the terminator, which is just the size of the
  // buffer.
  wvsprintfA(text, format, arguments);
  va_end(arguments);
  return text;
}

TEST_F(StandInText, ConvertsBothWays) {
  // Each row must hold in both directions, so its bytes have to be the ones the encoder prefers.
  // In the symbol page the control character stays as it is, while 'A' (0x41) becomes 0xF000 +
  // 0x41 = U+F041.
  const struct {
    UINT code_page;
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {1252, "A\x80\x81\xE9", u"A\u20AC\u0081\u00E9"},
      {1251, "\xC0", u"\u0410"},
      {1255, "\xE0\xC8", u"\u05D0\u05B8"},
      {437, "\x82\xB0", u"\u00E9\u2591"},
      {932, "\\\x82\xA0\xB1\x81\xE0", u"\\\u3042\uFF71\u2252"},
      {936, "\xD6\xD0", u"\u4E2D"},
      {949, "\xB0\xA1", u"\uAC00"},
      {950, "\xA4\xA4", u"\u4E2D"},
      {1361, "\\\x88\x61", u"\\\uAC00"},
      {54936, "\x81\x30\x81\x30\x90\x30\x81\x30", u"\u0080\U00010000"},
      {CP_UTF7, "+AOk-a", u"\u00E9a"},
      {CP_UTF8, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", u"\u00E9\u20AC\U0001F600"},
      {CP_SYMBOL, "\rA", u"\r\uF041"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Decode(c.code_page, c.bytes), c.text) << c.code_page;
    EXPECT_EQ(Encode(c.code_page, c.text), c.bytes) << c.code_page;
  }
  standin::SetAnsiCodePage(1251);
  EXPECT_EQ(Decode(CP_ACP, "\xC0"), u"\u0410");
}

TEST_F(StandInText, EveryByteOfASingleBytePageIsOneCharacter) {
  std::string bytes;
  // The counter is an int, because a byte-sized one could not pass 0xFF and end the loop.
  for (int byte = 0x20; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
  for (const UINT code_page : {2, 437, 850, 874, 1250, 1252, 1253, 1255, 1256, 1257, 1258}) {
    // Two bytes that decode to the same character could not both come back, so bytes without an
    // assigned character need one of their own too.
    EXPECT_EQ(Encode(code_page, Decode(code_page, bytes)), bytes) << code_page;
  }
}

TEST_F(StandInText, MissingCharactersTakeTheBestFitOrTheDefault) {
  // Starts as TRUE so that the check below proves the call wrote FALSE: a best fit is not a use of
  // the default.
  BOOL used = TRUE;
  EXPECT_EQ(Encode(1252, u"\u0141\uFF21", 0, nullptr, &used), "LA");
  EXPECT_FALSE(used);
  EXPECT_EQ(Encode(1252, u"\u0141", WC_NO_BEST_FIT_CHARS, "\x1A", &used), "\x1A");
  EXPECT_TRUE(used);
  EXPECT_EQ(Encode(1252, u"\u4E2D"), "?");
  // A lead byte at the end has no second byte and becomes the page's replacement character.
  EXPECT_EQ(Decode(932, "A\x82"), u"A\u30FB");
}

TEST_F(StandInText, CountsIncludeTheTerminatorAndShortBuffersFail) {
  WCHAR text[3];
  // A length of -1 includes the terminator, so "abc" needs 4 units and 3 are too few.
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", -1, nullptr, 0), 4);
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", -1, text, 3), 0);
  EXPECT_EQ(GetLastError(), 122U);
  EXPECT_EQ(MultiByteToWideChar(12345, 0, "a", -1, text, 3), 0);
  // Two characters and the terminator just fill the buffer. The micro sign has no capital here and
  // stays.
  EXPECT_EQ(LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, u"\u00E9\u00B5", -1, text, 3), 3);
  EXPECT_EQ(std::u16string(text), u"\u00C9\u00B5");
}

TEST_F(StandInText, FormatsAsWindowsDoes) {
  // The sign is part of the width: -42 in `%05d` gets two zeros, not three.
  EXPECT_EQ(Print("%d|%5d|%-5d|%05d|%.3u", -7, 42, 42, -42, 5), "-7|   42|42   |-0042|005");
  EXPECT_EQ(Print("%lX|%#x|%I64d|%%", 0xABCU, 255, int64_t{-5000000000}), "ABC|0xff|-5000000000|%");
  EXPECT_EQ(Print("%s|%.2s|%S|%c", "one", "two", u"\u00E9", 'x'), "one|tw|\xE9|x");
  EXPECT_EQ(Print("%s", std::string(2000, 'a').c_str()).size(), 1023U);
}

// 5 / 2 is 2.5 and becomes 3, while 4 / -3 is about -1.33 and becomes -1. The product needs more
// than 32 bits, as INT_MAX * 4 / 4 shows. Overflow and a zero divisor also give -1, so a caller
// can't tell them from a true -1.
TEST(MulDiv, RoundsHalvesAwayFromZeroAndReportsOverflow) {
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
  EXPECT_EQ(MulDiv(4, 1, -3), -1);
  EXPECT_EQ(MulDiv(INT_MAX, 4, 4), INT_MAX);
  EXPECT_EQ(MulDiv(INT_MAX, 2, 1), -1);
  EXPECT_EQ(MulDiv(7, 7, 0), -1);
}

}  // namespace
}  // namespace kestrun
