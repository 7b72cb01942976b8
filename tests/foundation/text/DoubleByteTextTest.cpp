/*
 * Checks conversions of Shift-JIS and ASCII text to JIS pairs, full-width forms and EUC row 3.
 * Expected values are literal bytes, or Unicode obtained by decoding the result with code page
 * 932.
 */
#include "foundation/text/DoubleByteText.h"

#include <gtest/gtest.h>

#include "foundation/text/CodePages.h"

namespace kestrun {
namespace {

TEST(DoubleByteText, ShiftJisPairsBecomeJisPairs) {
  // Trail byte 0x7F is skipped in Shift-JIS, so 0x7E and 0x80 map to the neighbours 0x5F and 0x60.
  // Pairs that cannot be mapped become 21 79.
  const std::pair<const char*, const char*> cases[] = {
      {"\x81\x40", "\x21\x21"}, {"\x81\x7E", "\x21\x5F"}, {"\x81\x80", "\x21\x60"},
      {"\x81\x9E", "\x21\x7E"}, {"\x81\x9F", "\x22\x21"}, {"\x82\xA0", "\x24\x22"},
      {"\x9F\xFC", "\x5E\x7E"}, {"\xE0\x40", "\x5F\x21"}, {"\xF0\x40", "\x21\x79"},
      {"\x81\x20", "\x21\x79"},
  };
  for (const auto& [sjis, jis] : cases) EXPECT_EQ(SjisToJis(sjis, SingleBytes::Keep), jis);
}

TEST(DoubleByteText, SingleBytesAreKeptWidenedOrEscaped) {
  EXPECT_EQ(SjisToJis("A\xB1\t", SingleBytes::Keep), "A\xB1\t");
  EXPECT_EQ(SjisToJis("A\xB1\t", SingleBytes::Widen), "\x23\x41\x25\x22\x21\x79");
  // An ASCII byte becomes a pair led by ")", while 0xB1 becomes a katakana pair and the tab the
  // substitute 21 79.
  EXPECT_EQ(SjisToJisWithAscii("A\x7F\xB1\t\x83\x41"), ")A)\x7F\x25\x22\x21\x79\x25\x22");
  EXPECT_EQ(WidenSjisSingleBytes("A\xB1\t\x83\x41"), "\x82\x60\x83\x41\t\x83\x41");
  EXPECT_EQ(WidenAsciiToEucRow3("A$ \t\x7F\xB0\x41"), "\xA3\xC1\xA1\xE7\xA1\xA1\xB0\x41");
}

TEST(DoubleByteText, FullWidthFormsAreThoseOfUnicodeButForSix) {
  constexpr std::string_view kExceptions = "\"'\\`\xDE\xDF";
  EXPECT_EQ(WidenSjisSingleBytes(kExceptions), "\x81\x68\x81\x66\x81\x8F\x81\x65\x81\x4A\x81\x4B");
  for (char c = '!'; c <= '~'; ++c) {
    if (kExceptions.find(c) != kExceptions.npos) continue;
    // The full-width forms run parallel to ASCII: "A" is 0x20 past "!", giving 0xFF21.
    EXPECT_EQ(NarrowToWide(WidenSjisSingleBytes({&c, 1}), 932),
              WideString(1, static_cast<WCHAR>(0xFF01 + c - '!')))
        << c;
  }
  std::string katakana;
  for (int byte = 0xA1; byte <= 0xDD; ++byte) katakana += static_cast<char>(byte);
  EXPECT_EQ(NarrowToWide(WidenSjisSingleBytes(katakana), 932),
            TEXT("。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソ"
                 "タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン"));
}

TEST(DoubleByteText, ALeadByteAtTheEndIsNotFollowed) {
  // The view ends after the lead byte although 0xA0 follows in memory; reading on would produce
  // the pair 24 22.
  const std::string_view cut("\x82\xA0", 1);
  EXPECT_EQ(SjisToJis(cut, SingleBytes::Keep), "\x21\x79");
  EXPECT_EQ(SjisToJisWithAscii(cut), "\x21\x79");
  EXPECT_EQ(WidenSjisSingleBytes(cut), "\x82");
  EXPECT_EQ(WidenAsciiToEucRow3(cut), "\x82");
}

}  // namespace
}  // namespace kestrun
