/*
 * Checks how a CodePage turns text into bytes and counts what it can encode. The page comes from a
 * Windows number or from a table resource of the model, and multi-byte pages also obey options.
 * Characters that a page lacks are dropped without a substitute.
 */
#include "fonts/encodings/CodePage.h"

#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using CodePageTest = ModelTest;

CodePage WindowsPage(uint16_t number) {
  CodePage page;
  page.SetCodePage(number);
  return page;
}

// A table resource whose entries count up from U+0400.
std::string TableResource(char omitted_ranges, int entries) {
  std::string bytes = {0, 0, 0, 0, 12, 0, 0, 0, omitted_ranges, 0, 0, 0};
  // An entry is two bytes, low byte first: entry 1 is 01 04, which is U+0401.
  for (int i = 0; i < entries; ++i) bytes += {static_cast<char>(i), 4};
  return bytes;
}

TEST_F(CodePageTest, ATableDropsWhatItLacks) {
  EXPECT_EQ(CodePage().Encode(u"A一Bé"), "AB\xE9");
  // Ā does not become a plain A, and U+0080 is dropped because 1252 has the euro sign at 80.
  EXPECT_EQ(WindowsPage(1252).Encode(u"\r€Ā\u0080ÿ"), "\r\x80\xFF");
  EXPECT_EQ(WindowsPage(1251).CountEncodable(u"Яé!"), 2u);
  EXPECT_EQ(WindowsPage(12345).Encode(u"é€"), "\xE9");
}

TEST_F(CodePageTest, LoadsTablesFromTheModel) {
  UseModel("", {{"high.PCP", TableResource(3, 128)},
                {"low.pcp", TableResource(4, 128)},
                {"short.pcp", TableResource(3, 127)},
                {"stub.pcp", "PCP"}});
  CodePage high;
  ASSERT_TRUE(high.Load(Model(), "high.PCP"));
  EXPECT_EQ(high.Encode(u"a\u0400\u047Fé"), "a\x80\xFF");

  CodePage low;
  ASSERT_TRUE(low.Load(Model(), "low.pcp"));
  EXPECT_EQ(low.Encode(u"\u0401a\u0441\uFFFD\u0400\u0442"), "\x01\x41\x80");

  for (const char* name : {"short.pcp", "stub.pcp", "missing.pcp"}) {
    CodePage page;
    // A failed load leaves the default table in place; 127 entries are one short of the 128 that
    // loaded above.
    EXPECT_FALSE(page.Load(Model(), name)) << name;
    EXPECT_EQ(page.GetTable(), CodePage().GetTable());
  }
}

TEST_F(CodePageTest, EncodesMultiByteTextByItsOptions) {
  const struct {
    uint16_t code_page;
    const char* options;
    const char* bytes;
  } kCases[] = {
      {932, "", "A\x82\xA0"},
      {932, "nohalfwidth", "\x82\x60\x82\xA0"},
      {932, "JIS", "A\x24\x22"},
      {932, "Other,NoHalfWidth,JIS", "\x23\x41\x24\x22"},
      {932, "JIS,HalfWidthASCII", ")A\x24\x22"},
      {936, "JIS", "A\xA4\xA2"},
      {936, "NoHalfWidth", "\xA3\xC1\xA4\xA2"},
      {1208, "NoHalfWidth", "A\xE3\x81\x82"},
  };
  // Page 936 ignores JIS, while in 932 it turns 82 A0 into 24 22. HalfWidthASCII then puts the
  // byte 29 before A, so that it too takes two bytes.
  for (const auto& [code_page, options, bytes] : kCases) {
    EXPECT_EQ(WindowsPage(code_page).Encode(u"Aあ", options), bytes) << code_page << options;
  }
}

TEST_F(CodePageTest, CountsDoubleByteCharactersWithoutBestFit) {
  // 932 has no é, which must not count by way of a plain e.
  EXPECT_EQ(WindowsPage(932).CountEncodable(u"Aあ日é"), 3u);
  EXPECT_EQ(WindowsPage(54936).CountEncodable(u"Aあ한é"), 4u);
  const CodePage japanese = WindowsPage(932);
  standin::FailAlways("WideCharToMultiByte");
  EXPECT_EQ(japanese.CountEncodable(u"あ"), 0u);
  EXPECT_EQ(japanese.Encode(u"あ"), "");
}

}  // namespace
}  // namespace kestrun
