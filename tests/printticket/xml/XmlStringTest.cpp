#include "printticket/xml/XmlString.h"

#include <gmock/gmock.h>

#include "tests/printticket/support/XmlOutline.h"

namespace kestrun::PrintTicket {
namespace {

using testing::ElementsAre;

TEST(XmlString, InsertsAtMostWhatThereIs) {
  const struct {
    const char* before;
    size_t position;
    size_t count;
    const char* after;
  } cases[] = {{"", 0, 1, "abc"},
               {"", 1, 0, ""},
               {"xy", 5, 0, "xyabc"},
               {"xy", 1, 2, "xaby"},
               {"xy", 0, 9, "abcxy"}};
  for (const auto& each : cases) {
    XmlString text = each.before;
    text.Insert("abc", each.position, each.count);
    EXPECT_EQ(text, each.after);
  }
}

TEST(XmlString, CutsAndSearches) {
  const XmlString text = "psk:A4";
  EXPECT_EQ(text.Substring(1, 0), "sk:A4");
  EXPECT_EQ(text.Substring(0, 3), "psk");
  EXPECT_EQ(text.Substring(4, 10), "A4");
  EXPECT_EQ(text.Substring(6, 1), "");
  EXPECT_EQ(text.FindColon(), 3);
  EXPECT_EQ(text.Find("k", 3), -1);
  EXPECT_THAT(XmlString(",a,,b,").Split(","), ElementsAre("a", "b"));
  EXPECT_THAT(XmlString("ab").Split(""), ElementsAre("ab"));
}

TEST(XmlString, DoesNotReplaceInWhatItPutIn) {
  XmlString text = "aaaa";
  text.Replace("aa", "a");
  EXPECT_EQ(text, "aa");
  text.Replace("a", "ba", 1);
  EXPECT_EQ(text, "aba");
  text = "  4 x  6 ";
  text.RemoveSpaces();
  EXPECT_EQ(text, "4x6");
}

TEST(XmlString, WritesAndReadsNumbers) {
  XmlString text(-7);
  EXPECT_EQ(text, "-7");
  text.SetDouble(2.5, 3);
  EXPECT_EQ(text, "2.500");
  text.SetDouble(1e300, 2);
  EXPECT_EQ(text.GetLength(), 99u);
  EXPECT_EQ(XmlString(" 12ab").ToInt(), 12);
  EXPECT_EQ(XmlString("x").ToInt(), 0);
  EXPECT_EQ(XmlString("-99999999999").ToInt(), INT32_MIN);
}

TEST(XmlString, NarrowTextIsInTheAnsiCodePage) {
  EXPECT_EQ(XmlString("\x80"), XmlString(TEXT("\u20AC")));
  EXPECT_EQ(XmlString(TEXT("\u00E9\u5009")).MakeNarrow(), "\xE9?");
}

}  // namespace
}  // namespace kestrun::PrintTicket
