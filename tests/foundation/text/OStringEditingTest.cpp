/*
 * Tests the editing, searching and formatting operations of OString. The parameterized tests run
 * twice, on text held as narrow bytes and on the same text held wide, and expect equal results.
 * The plain tests at the end cover code pages and numbers, where the form is not varied.
 */
#include <gtest/gtest.h>

#include "foundation/text/OString.h"
#include "tests/foundation/support/Printers.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

// Every operation must behave alike on either form.
class OStringInEitherForm : public StandInTest, public testing::WithParamInterface<bool> {
 protected:
  // Going through Wide() builds the second form from the same characters, so a byte such as 0x80
  // arrives there as the euro sign.
  static OString Text(std::string_view text) {
    return GetParam() ? OString(OString(text).Wide()) : OString(text);
  }
};
INSTANTIATE_TEST_SUITE_P(, OStringInEitherForm, testing::Bool(),
                         [](const auto& run) { return run.param ? "Wide" : "Narrow"; });

TEST_P(OStringInEitherForm, InsertsAndDeletesWithinTheText) {
  EXPECT_EQ(Text("ad").Insert(1, "bc"), "abcd");
  // Positions outside the text are moved to its nearer end: -4 inserts at the front and 9 at the
  // back.
  EXPECT_EQ(Text("b").Insert(-4, "a").Insert(9, "c"), "abc");
  // The inserted NUL ends the text, so both the "c" after it and the old "d" are lost.
  EXPECT_EQ(Text("ad").InsertNarrow(1, {"b\0c", 3}), "ab");
  EXPECT_EQ(Text("abcdef").Delete(3, 5), "abc");
  // A negative start becomes 0 while the count stays 2, so "ab" goes.
  EXPECT_EQ(Text("abcdef").Delete(-2, 2), "cdef");
  EXPECT_EQ(Text("abcdef").Delete(1, -1).Delete(6, 1), "abcdef");
  EXPECT_EQ(Text("abcdef").Truncate(9).Truncate(2), "ab");
  EXPECT_EQ(Text("abcdef").Truncate(-1), "");
}

TEST_P(OStringInEitherForm, CutsPartsWithinTheText) {
  const OString text = Text("abcdef");
  // Adding this count to the start would overflow an int32_t, so it has to be limited to what is
  // left of the text.
  EXPECT_EQ(text.Mid(2, INT32_MAX), "cdef");
  EXPECT_EQ(text.Mid(-3, 2), "ab");
  EXPECT_EQ(text.Mid(4), "ef");
  EXPECT_EQ(text.Mid(6, 1), "");
  EXPECT_EQ(text.Mid(10, 1), "");
  EXPECT_EQ(text.Left(-1), "");
  EXPECT_EQ(text.Right(2), "ef");
  EXPECT_EQ(text.Right(9), "abcdef");
  EXPECT_EQ(text.Right(INT32_MIN), "");
}

TEST_P(OStringInEitherForm, Searches) {
  const OString text = Text("a.b/c.\x80");
  EXPECT_EQ(text.Find('.', -5), 1);
  EXPECT_EQ(text.Find('.', 2), 5);
  EXPECT_EQ(text.Find('\x80'), 6);
  // A forward search does not find the terminator, but ReverseFind below does, at the text's
  // length of 7.
  EXPECT_EQ(text.Find('\0'), kNotFound);
  EXPECT_EQ(text.Find("c."), 4);
  // An empty text is found at a start inside the text, here 6 of 7, but not at its very end.
  EXPECT_EQ(text.Find("", 6), 6);
  EXPECT_EQ(text.Find("", 7), kNotFound);
  EXPECT_EQ(text.FindOneOf("/.", 2), 3);
  EXPECT_EQ(text.ReverseFind('.'), 5);
  EXPECT_EQ(text.ReverseFind('\0'), 7);
  EXPECT_EQ(text.FindLastOneOf("a/"), 3);
  EXPECT_EQ(text.FindLastOneOf(""), kNotFound);
  EXPECT_TRUE(text.StartsWith("a.") && text.EndsWith(".\x80"));
  EXPECT_FALSE(text.StartsWith("A") || text.EndsWith("."));
  EXPECT_EQ(text.Find(TEXT("\u20AC")), 6);
}

TEST_P(OStringInEitherForm, TrimsAndPads) {
  EXPECT_EQ(Text("\t x y\r\n").Trim(), "x y");
  EXPECT_EQ(Text(" x ").TrimLeft(), "x ");
  EXPECT_EQ(Text("  ").Trim(), "");
  EXPECT_EQ(Text("x ").TrimRight(""), "x ");
  EXPECT_EQ(Text("\"\"a\"b\"").TrimQuotes(), "a\"b");
  EXPECT_EQ(Text("\\\\host\\").TrimLeftBackslashes(), "host\\");
  EXPECT_EQ(Text("0100").TrimRightChar('0'), "01");
  // The width is that of the whole result: "7" grows to "007", then "007*", and the last call
  // finds four characters and adds nothing.
  EXPECT_EQ(Text("7").PadLeft(3, '0').PadRight(4, '*').PadLeft(4, '#'), "007*");
  // Padding with NUL leaves the text as it was.
  EXPECT_EQ(Text("7").PadLeft(3, 0).PadRight(3, 0), "7");
}

TEST_P(OStringInEitherForm, ReplacesWithoutSearchingWhatWasPutIn) {
  EXPECT_EQ(Text("aaa").Replace("a", "aa"), "aaaaaa");
  // Removing the inner "ab" brings another "a" and "b" together, and this new pair must survive
  // because the search goes on behind the replacement.
  EXPECT_EQ(Text("aabb-ab").Replace("ab", ""), "ab-");
  EXPECT_EQ(Text("a-b").Replace("-", TEXT("\u5009")), TEXT("a\u5009b"));
  // Matches do not overlap, so five letters hold two pairs and the last one stays. Replacing a
  // text by itself, as below, counts as 0 changes.
  EXPECT_EQ(Text("aaaaa").ReplaceNarrow("aa", "bb"), 2);
  EXPECT_EQ(Text("aaa").ReplaceNarrow("a", "a"), 0);
  EXPECT_EQ(Text("aaa").ReplaceWide(TEXT(""), TEXT("b")), 0);
}

TEST_P(OStringInEitherForm, MapsCaseBeyondAsciiUnlessTheSystemFails) {
  EXPECT_EQ(Text("`az{").MakeUpper(), "`AZ{");
  EXPECT_EQ(Text("@AZ[").MakeLower(), "@az[");
  EXPECT_EQ(Text("k\xE4se").MakeUpper(), "K\xC4SE");
  EXPECT_EQ(Text("K\xC4SE").MakeLower(), "k\xE4se");
  // The mapped text is wide, so it compares by unsigned units from then on.
  EXPECT_EQ(Text("ab").MakeUpper().Compare("AB\xE9"), -1);
  standin::FailOnce("LCMapStringW", 2);
  // When the system call fails, the text comes back as it was, with not even its ASCII letters
  // mapped.
  EXPECT_EQ(Text("k\xE4se").MakeUpper(), "k\xE4se");
}

TEST(OString, PartsAndReplacementsStayInTheCodePage) {
  // Byte 0xC6 is U+0416 in code page 1251 but U+00C6 in 1252, so a part that lost its code page
  // would read differently. Even an empty part keeps it.
  EXPECT_EQ(OString("a\xC6", 1251).Mid(1).GetAt(0), 0x0416);
  EXPECT_EQ(OString("a", 1251).Mid(5).GetCodePage(), 1251u);
  EXPECT_EQ(OString("a-", 1251).Replace(OString("-", 1251), OString("\xC6\xC6", 1251)).Wide(),
            TEXT("a\u0416\u0416"));
}

TEST(OString, WritesNumbers) {
  // The smallest value has no positive counterpart in 32 bits, so simply negating it before
  // writing the digits would overflow.
  EXPECT_EQ(OString::FromInt(INT32_MIN), "-2147483648");
  EXPECT_EQ(OString::FromUnsigned(UINT32_MAX), "4294967295");
  // The width counts digits without the sign: -5 at width 3 gives "-005", and the ten digits of
  // INT32_MIN at width 11 get one zero.
  EXPECT_EQ(OString::FromIntZeroPadded(-5, 3), "-005");
  EXPECT_EQ(OString::FromIntZeroPadded(INT32_MIN, 11), "-02147483648");
  EXPECT_EQ(OString("old").AssignZeroPadded(42, -1), "42");
  EXPECT_EQ(OString::FromHex(Bytes{0x01, 0xAB}), "01AB");
  EXPECT_EQ(OString::FromHex(Bytes{0x01, 0xAB}, OString::ByteOrder::LastToFirst), "AB01");
  EXPECT_EQ(OString::FromHexDword(258), "00000102");
}

}  // namespace
}  // namespace kestrun
