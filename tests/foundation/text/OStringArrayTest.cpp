#include "foundation/text/OStringArray.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

// Sorting by key must give what the exchange sort over OString::Compare gives, which is worked
// out here pair by pair on small arrays and by the units' order on a large one.
TEST(OStringArray, SortsAsCompareOrdersWhateverTheFormsOfItsTexts) {
  const OString wide_e(WideString(u"\u00E9"));
  const OString wide_a(WideString(u"a"));
  const struct {
    OStringArray texts;
    std::u16string_view sorted;
  } cases[] = {
      {{"b", "a", "B"}, u"B a b"},
      // Narrow bytes compare signed, the end of a text as a NUL.
      {{"a\xE9", "a", "ab", "\x80"}, u"\u20AC a\u00E9 a ab"},
      {{wide_e, "b", wide_a, "A"}, u"A a b \u00E9"},
      {{OString(WideString(u"\u4E00")), wide_e, "z"}, u"z \u00E9 \u4E00"},
  };
  for (const auto& [texts, sorted] : cases) {
    OStringArray copy = texts;
    copy.Sort();
    EXPECT_TRUE(copy.Join(" ").Wide() == sorted) << texts.GetSize();
  }
}

// Texts that compare equal but differ in code page keep the places that the exchange sort leaves
// them in. Worked by hand: a pass carries its text past an equal one and leaves it where the next
// smaller one stood.
TEST(OStringArray, SortsTextsThatCompareEqualAsTheExchangeSortDoes) {
  const auto utf8 = [](const char* text) { return OString(text, kUtf8CodePage); };
  const uint32_t ansi = OString("b").GetCodePage();
  const struct {
    OStringArray texts;
    const char* sorted;
    std::vector<uint32_t> code_pages;
  } cases[] = {
      {{utf8("b"), "b", "a"}, "abb", {ansi, ansi, kUtf8CodePage}},
      {{utf8("b"), "a", "b", utf8("a")}, "aabb", {ansi, kUtf8CodePage, ansi, kUtf8CodePage}},
  };
  for (const auto& [texts, sorted, code_pages] : cases) {
    OStringArray copy = texts;
    copy.Sort();
    EXPECT_EQ(copy.Join(""), sorted);
    std::vector<uint32_t> found;
    for (const OString& text : copy) found.push_back(text.GetCodePage());
    EXPECT_EQ(found, code_pages) << sorted;
  }
}

TEST(OStringArray, SortsManyRegistryNamesByTheirUnits) {
  std::vector<WideString> names;
  for (uint32_t n = 0; n < 30000; ++n) {
    const uint32_t mixed = n * 2654435761U;
    WideString name = u"Font ";
    name += static_cast<WCHAR>(u'A' + mixed % 26);
    name += static_cast<WCHAR>(mixed % 3 == 0 ? 0x00E9 : u'a' + (mixed >> 8) % 26);
    name += static_cast<WCHAR>(u'0' + (mixed >> 16) % 10);
    names.push_back(name);
  }
  OStringArray texts;
  for (const WideString& name : names) texts.Add(OString(name));
  texts.Sort();
  std::sort(names.begin(), names.end());
  ASSERT_EQ(texts.GetSize(), static_cast<int>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) {
    ASSERT_TRUE(texts[static_cast<int>(i)].Wide() == names[i]) << i;
  }
}

// A pairwise sort of this many takes hours. The names are built in the order of their bytes, as
// none of them leaves ASCII, and added in another.
TEST(OStringArray, SortsTwoHundredThousandNamesInTheOrderOfTheirBytes) {
  constexpr uint32_t kNames = 200000;
  constexpr uint32_t kStride = 7919;  // shares no factor with the count
  const auto name = [](uint32_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%06u", "0AZa"[n / 50000], n);
    return std::string(text);
  };
  OStringArray texts;
  for (uint32_t n = 0; n < kNames; ++n) texts.Add(OString(name(n * kStride % kNames).c_str()));
  texts.Sort();
  ASSERT_EQ(texts.GetSize(), static_cast<int>(kNames));
  for (uint32_t n = 0; n < kNames; ++n) ASSERT_EQ(texts[static_cast<int>(n)].Narrow(), name(n));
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
