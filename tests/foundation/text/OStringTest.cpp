#include "foundation/text/OString.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

#include "tests/foundation/support/Printers.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using OStringTest = StandInTest;

constexpr WideView kWarehouse = TEXT("\u5009\u5EAB");
constexpr std::string_view kWarehouseInSjis = "\x91\x71\x8C\xC9";

TEST_F(OStringTest, EveryEmptyStringIsAlike) {
  const char* const null = nullptr;
  for (const OString& empty : {OString(), OString(""), OString(TEXT("")), OString(null),
                               OString('\0'), OString("abc").Clear(), OString("", 932)}) {
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetLength(), 0);
    EXPECT_STREQ(empty.GetNarrowText(), "");
    EXPECT_EQ(*empty.GetWideText(), 0);
    EXPECT_EQ(empty, OString());
  }
}

TEST_F(OStringTest, TextEndsAtItsFirstNulOrWithItsArray) {
  const char unended[] = {'a', 'b', 'c'};
  EXPECT_EQ(OString(unended).Narrow(), "abc");
  EXPECT_EQ(OString(std::string_view("ab\0cd", 5)).Narrow(), "ab");
  EXPECT_EQ(OString("ab").GetAt(2), 0);
  EXPECT_EQ(OString("ab").GetAt(-1), 0);
}

TEST_F(OStringTest, CopiesShareTheTextUntilOneChanges) {
  const OString first = "label";
  OString second = first;
  EXPECT_EQ(second.GetNarrowText(), first.GetNarrowText());
  second += 's';
  EXPECT_EQ(first, "label");
  EXPECT_EQ(second, "labels");
}

TEST_F(OStringTest, BuildsTheOtherFormOnDemandAndDropsItOnAChange) {
  OString text = "\x80";
  EXPECT_FALSE(text.HasWideText());
  EXPECT_EQ(text.Wide(), TEXT("\u20AC"));
  EXPECT_TRUE(text.HasWideText() && text.HasNarrowText());
  text += '5';
  EXPECT_EQ(text.Wide(), TEXT("\u20AC5"));
  text += TEXT('\u00E9');
  EXPECT_EQ(text.Narrow(),
            "\x80"
            "5\xE9");
}

TEST_F(OStringTest, CountsCharactersUnderADoubleByteSystemCodePage) {
  standin::SetAnsiCodePage(932);
  // The second byte of this character is that of a backslash.
  const OString text =
      "a\x95\x5C"
      "b";
  EXPECT_EQ(text.GetLength(), 3);
  EXPECT_EQ(text.Find('\\'), kNotFound);
  EXPECT_EQ(text.Mid(1, 1).Narrow(), "\x95\x5C");
  EXPECT_EQ(OString(kWarehouse), kWarehouseInSjis);
}

TEST_F(OStringTest, ChangingTheCodePageKeepsTheCharacters) {
  OString text = "\xE9";
  const OString copy = text;
  EXPECT_EQ(text.ChangeToUtf8().Narrow(), "\xC3\xA9");
  EXPECT_EQ(text.GetLength(), 1);
  EXPECT_EQ(copy.Narrow(), "\xE9");
  EXPECT_EQ(OString(kWarehouse, 932).Narrow(), kWarehouseInSjis);
  EXPECT_EQ(OString(TEXT("\u0141\u0100x")).ChangeToByteCodePage().Narrow(), "A");
}

TEST_F(OStringTest, ConstructingWithACodePageReadsTheBytesAnew) {
  const OString euro = "\x80";
  euro.EnsureWide();
  EXPECT_EQ(OString(euro, kByteCodePage).GetAt(0), 0x80);
  EXPECT_EQ(OString(euro, 1251).GetAt(0), 0x0402);
  EXPECT_EQ(euro.GetAt(0), 0x20AC);
}

TEST_F(OStringTest, PlainTextIsAssignedInTheStringsOwnCodePage) {
  OString text("x", 1251);
  text = "\xC6";
  EXPECT_EQ(text.GetAt(0), 0x0416);
  text = OString("\xC6");
  EXPECT_EQ(text.GetAt(0), 0x00C6);
}

TEST_F(OStringTest, FourByteCharactersOfGb18030Fit) {
  EXPECT_EQ(OString(WideString(100, WCHAR{0x0080}), 54936).Narrow().size(), 400u);
}

TEST_F(OStringTest, AppendingKeepsTheCodePageUnlessTheStringWasEmpty) {
  OString cyrillic("\xC6", 1251);
  OString empty("", kUtf8CodePage);
  EXPECT_EQ((empty += cyrillic).GetCodePage(), 1251u);
  cyrillic += "\xE9";
  EXPECT_EQ(cyrillic.GetCodePage(), 1251u);
  EXPECT_EQ(cyrillic.Wide(), TEXT("\u0416\u00E9"));
  EXPECT_EQ('<' + ("n=" + OString(-7)).AppendNewLine() + TEXT("!"), "<n=-7\r\n!");
}

TEST_F(OStringTest, MayBeGivenItsOwnText) {
  for (OString text : {OString("0123456789abcdef"), OString(TEXT("0123456789abcdef"))}) {
    text += text;
    EXPECT_EQ(text, "0123456789abcdef0123456789abcdef");
    text = text.Narrow().substr(29);
    text.Insert(1, text);
    EXPECT_EQ(text, "ddefef");
  }
}

TEST_F(OStringTest, AppendingAsciiKeepsCharactersThatTheCodePageLacks) {
  const OString text = kWarehouse;
  EXPECT_EQ((text + '/').Wide(), TEXT("\u5009\u5EAB/"));
  EXPECT_EQ(text.Narrow(), "??");
  EXPECT_EQ((text + '/').Wide(), TEXT("\u5009\u5EAB/"));
}

TEST_F(OStringTest, BytesAppendedOneByOneStayAsWritten) {
  standin::SetAnsiCodePage(932);
  OString text = TEXT("a");
  for (const char byte : kWarehouseInSjis) {
    text += byte;
    text.EnsureWide();
  }
  EXPECT_EQ(text.Wide(), TEXT("a\u5009\u5EAB"));
}

TEST_F(OStringTest, BytesCompareSignedAndWideUnitsUnsigned) {
  const OString accented = "ab\xE9";
  EXPECT_EQ(accented.Compare("ab"), -1);
  EXPECT_EQ(accented.Compare("abc"), -1);
  EXPECT_EQ(accented.Compare(TEXT("ab")), 1);
  EXPECT_NE(OString("\xC6", 1251), "\xC6");
  EXPECT_NE(OString(kWarehouse), "??");
}

TEST_F(OStringTest, ComparingWithoutCaseFoldsOnlyAsciiLetters) {
  EXPECT_EQ(OString("abc").CompareNoCase("ABC"), 0);
  EXPECT_EQ(OString(TEXT("abc")).CompareNoCase("ABD"), -1);
  EXPECT_EQ(OString("_").CompareNoCase("a"), 1);
  EXPECT_EQ(OString(TEXT("\u00E4")).CompareNoCase(TEXT("\u00C4")), 1);
  EXPECT_TRUE(OString("Inches").StartsWithNoCase("IN"));
  EXPECT_FALSE(OString("I").StartsWithNoCase("IN"));
}

TEST_F(OStringTest, WhatIsWrittenIntoALentBufferBecomesTheText) {
  OString text = "old";
  const OString copy = text;
  WideStringCopy(text.GetWideBuffer(40), TEXT("new"));
  EXPECT_EQ(text.GetLength(), 3);
  EXPECT_EQ(text.Narrow(), "new");
  EXPECT_EQ(text += "er", "newer");
  EXPECT_EQ(copy, "old");
  text.GetNarrowBuffer(5);
  EXPECT_TRUE(text.IsEmpty());
}

TEST_F(OStringTest, FormatsInBothForms) {
  OString text = "n";
  EXPECT_EQ(text.Format("%s=%04d", text.GetNarrowText(), 7), "n=0007");
  EXPECT_EQ(text.Format(TEXT("%s %X"), TEXT("\u5009"), 255), TEXT("\u5009 FF"));
  EXPECT_LE(text.Format("%s", std::string(2000, 'x').c_str()).GetLength(), 1024);
}

TEST_F(OStringTest, OnlyTextBeyondAsciiDependsOnTheSystemsConversion) {
  standin::FailAlways("MultiByteToWideChar");
  standin::FailAlways("WideCharToMultiByte");
  EXPECT_EQ(OString("plain").Wide(), TEXT("plain"));
  EXPECT_EQ(OString(TEXT("plain"), 1250).Narrow(), "plain");
  const OString accented = "\xE9";
  EXPECT_EQ(accented.Wide(), TEXT(""));
  EXPECT_EQ(accented.Narrow(), "\xE9");
}

TEST_F(OStringTest, ThreadsMayBuildTheMissingFormOfASharedString) {
  constexpr int kThreads = 4;
  std::vector<OString> shared;
  for (int i = 0; i < 2000; ++i) shared.emplace_back(std::string(40, '\x80'));
  const WideString expected(40, WCHAR{0x20AC});
  std::atomic<int> wrong = 0;
  std::latch start(kThreads);
  std::vector<std::jthread> readers;
  for (int i = 0; i < kThreads; ++i) {
    readers.emplace_back([&] {
      start.arrive_and_wait();
      for (const OString& text : shared) {
        const WideView seen = text.Wide();
        if ((text + 'x').GetLength() != 41 || seen != expected) ++wrong;
      }
    });
  }
  readers.clear();
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace kestrun
