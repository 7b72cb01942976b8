#include "foundation/text/TextFunctions.h"

#include <gtest/gtest.h>

#include "foundation/text/OString.h"

namespace kestrun {
namespace {

TEST(TextFunctions, WildcardsMatchTheWholeText) {
  const struct {
    const char* pattern;
    const char* text;
    bool matches;
  } cases[] = {
      {"a*c", "abc", true},  {"a*c", "ac", true},   {"a*c", "ab", false}, {"a*c", "acbc", true},
      {"a*c", "acb", false}, {"?", "", false},      {"**", "", true},     {"*?", "", false},
      {"*?b", "ab", true},   {"a?c", "ABC", false}, {"[a]", "a", false},  {"", "a", false},
      {"*a", "*ba", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OString(c.text).MatchWildcard(c.pattern), c.matches) << c.pattern << " " << c.text;
  }
  EXPECT_FALSE(WildcardMatch(TEXT("*a*a*a*a*a*a*a*a*a*a*a*a*b"), WideString(500, 'a')));
}

TEST(TextFunctions, ComparesAndFindsWithoutCase) {
  EXPECT_EQ(StringCompareNoCase("abc", "ABD"), -1);
  EXPECT_EQ(StringCompareNoCase("abc", nullptr), -1);
  EXPECT_EQ(StringCompareNoCaseN("abc", "ABD", 2), 0);
  EXPECT_EQ(StringFindNoCase("a [Clock", "[CLOCK"), 2);
  EXPECT_EQ(StringFindNoCase("a [Cloc", "[CLOCK"), kNotFound);
  EXPECT_EQ(StringFindNoCase("", ""), kNotFound);
}

TEST(TextFunctions, CopiesStayInsideTheirTarget) {
  std::string field = "xxxxx";
  StringCopyPadded(field, "abc");
  EXPECT_EQ(field, std::string("abc\0\0", 5));
  StringCopyPadded(field, "1234567");
  EXPECT_EQ(field, "12345");

  WideString wide = TEXT("xxxx");
  WideStringCopy(wide, TEXT("a"));
  EXPECT_EQ(wide, WideView(TEXT("a\0xx"), 4));
  WideStringCopy(wide, TEXT("abcdef"));
  EXPECT_EQ(wide, WideView(TEXT("abc\0"), 4));
}

TEST(TextFunctions, ReadsDecimalNumbersWithinRange) {
  const std::pair<const char*, int32_t> cases[] = {
      {" \t-12px", -12},
      {"+7", 7},
      {"", 0},
      {"- 1", 0},
      {"+-1", 0},
      {"0x10", 0},
      {"0000000000000000000012", 12},
      {"2147483648", INT32_MAX},
      {"-99999999999999999999999", INT32_MIN},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseInt(text), value) << text;
}

TEST(TextFunctions, ReadsHexPairs) {
  EXPECT_TRUE(IsHexPair("aF"));
  EXPECT_FALSE(IsHexPair("7g") || IsHexPair("@0") || IsHexPair("7"));
  EXPECT_EQ(HexPairToByte("7f"), 0x7F);
  EXPECT_EQ(HexPairToByte("A0z"), 0xA0);
  EXPECT_EQ(HexPairToByte("7"), 0);
}

}  // namespace
}  // namespace kestrun
