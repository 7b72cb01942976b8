#include "foundation/text/OStringArray.h"

#include <gtest/gtest.h>

#include "tests/foundation/support/Printers.h"

namespace kestrun {
namespace {

TEST(OStringArray, SplittingKeepsEmptyPieces) {
  EXPECT_EQ(OStringArray::Split("a,b,,c,", ","), (OStringArray{"a", "b", "", "c", ""}));
  EXPECT_EQ(OStringArray::Split("a:::b", "::"), (OStringArray{"a", ":b"}));
  EXPECT_EQ(OStringArray::Split("abc", ""), OStringArray{"abc"});
  EXPECT_EQ(OStringArray::Split("", ","), OStringArray{});
  EXPECT_EQ(OStringArray::SplitWide("a\x80z", TEXT("\u20AC")), (OStringArray{"a", "z"}));
  EXPECT_EQ(OStringArray::SplitAny(".1 mm.", ". "), (OStringArray{"", "1", "mm", ""}));
  EXPECT_EQ(OStringArray::Split(OString("\xC3\xA9,\xC3\xA4", kUtf8CodePage), ",")[1].Narrow(),
            "\xC3\xA4");
}

TEST(OStringArray, JoinsAndSorts) {
  OStringArray texts = {"b", "a", "\xE9", "B", ""};
  texts.Sort();
  EXPECT_EQ(texts.Join(", "), "\xE9, , B, a, b");
  EXPECT_EQ(OStringArray().Join(","), "");
}

TEST(OStringArray, FollowsAnotherArrayInItsOwnOrder) {
  const OStringArray other = {"n", "z", "Y", "N"};
  OStringArray texts = {"x", "y", "z"};
  texts.RemoveMissing(other, LetterCase::Ignore);
  texts.AddMissing(other, LetterCase::Ignore);
  EXPECT_EQ(texts, (OStringArray{"y", "z", "n"}));
  texts.RemoveMissing(other, LetterCase::Match);
  texts.AddMissing(other, LetterCase::Match);
  EXPECT_EQ(texts, (OStringArray{"z", "n", "Y", "N"}));
}

TEST(OStringArray, StoredListsLeaveOutEmptyTexts) {
  const OStringArray texts = {"a", "", OString(TEXT("\u00E9"), kUtf8CodePage)};
  EXPECT_EQ(texts.ToMultiString(), (WideString{'a', 0, 0xE9, 0, 0}));
  EXPECT_EQ(texts.ToBytes(), (Bytes{'a', 0, 0xC3, 0xA9, 0, 0}));
  EXPECT_EQ(OStringArray{""}.ToBytes(), Bytes{0});
}

TEST(OStringArray, ReadingAListAppendsAndStaysInsideIt) {
  OStringArray texts = {"old"};
  texts.FromMultiString(WideString{'a', 0, 0, 'x', 0});
  texts.FromMultiString(WideView(TEXT("bcd"), 2));
  texts.FromBytes(Bytes{'e', 0, 'f'});
  texts.FromBytes({});
  EXPECT_EQ(texts, (OStringArray{"old", "a", "bc", "e", "f"}));
}

}  // namespace
}  // namespace kestrun
