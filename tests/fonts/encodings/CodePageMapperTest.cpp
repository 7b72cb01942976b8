/*
 * Checks how a mapper picks an encoding for a text from those that the printer model, the registry
 * and the job offer. The fixture loads the settings of one made-up model; a test then changes a
 * registry value or the job's encoding and asks again. Registry changes count only after another
 * LoadEncodingSettings, while SetEncoding acts at once.
 */
#include "fonts/encodings/CodePageMapper.h"

#include <gmock/gmock.h>

#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

constexpr char kEncodingList[] = "Settings:Fonts/Encoding";

// The model offers UTF-8, 1252, 1250 and 932, in this order.
constexpr char kPrinter[] = R"(
    [Font]
    Fonts=Group
    Encodings.TrueType.Class=Outline
    [FontGroup:Group]
    Font=none.pfm
    Encoding.Class=Text
    [Encodings]
    1252.Classes=Text,Outline
    1252.Select=W1
    1250.Classes=Text
    1250.Select=E
    932.Classes=Text,Kanji
    UTF-8.Classes=Outline
    UTF-8.Mapping=1208)";

class CodePageMapperTest : public ModelTest {
 protected:
  CodePageMapperTest() { mapper_.LoadEncodingSettings(); }

  CodePageMapper mapper_{UseModel(kPrinter)};
};

TEST_F(CodePageMapperTest, ChoosesTheFirstEncodingThatHoldsMostOfTheText) {
  EXPECT_EQ(mapper_.GetEncoding(u"café", "Text"), "1252");
  // The encoding that holds more characters wins, and the first in order wins a tie: 1252 holds
  // only ó and d here, 1250 all four.
  EXPECT_EQ(mapper_.GetEncoding(u"Łódź", "Text"), "1250");
  EXPECT_EQ(mapper_.GetEncoding(u"日本é", "Text"), "932");
  EXPECT_EQ(mapper_.GetEncoding(u"한a", "Text"), "1252");
  EXPECT_EQ(mapper_.GetEncoding(u"", "Text"), "1252");
  EXPECT_EQ(mapper_.GetEncoding(u"a", "Outline"), "UTF-8");
  EXPECT_EQ(mapper_.GetEncoding(u"é", "Kanji"), "932");
  EXPECT_EQ(mapper_.GetEncoding(u"a", "Unknown"), "");
  EXPECT_EQ(mapper_.GetEncoding(u"", "Unknown,Kanji"), "932");

  // At 1 the text no longer counts: 1252 wins as the first of its class although 932 holds both
  // characters.
  Registry().SetDword("Settings:Fonts/Code Page Select Logic", 1);
  mapper_.LoadEncodingSettings();
  EXPECT_EQ(mapper_.GetEncoding(u"日本", "Text"), "1252");
}

TEST_F(CodePageMapperTest, TheQueuesEncodingValuesCountFromTheNextDocument) {
  EXPECT_EQ(Model().GetEncodingSelect("1252"), "W1");
  Registry().SetString("MODEL:FontEncodings/1252.Select", "W2");
  EXPECT_EQ(Model().GetEncodingSelect("1252"), "W1");
  mapper_.LoadEncodingSettings();
  EXPECT_EQ(Model().GetEncodingSelect("1252"), "W2");
}

TEST_F(CodePageMapperTest, AJobsEncodingGoesFirstUntilTheNextDocument) {
  EXPECT_EQ(mapper_.GetEncoding(u"a", "Text"), "1252");
  EXPECT_TRUE(mapper_.SetEncoding("Windows-1250"));
  EXPECT_EQ(mapper_.GetEncoding(u"a", "Text"), "1250");
  // The model offers nothing for windows-1251, and its own encoding name 1252 is no character set
  // name. An empty name takes back the job's choice.
  EXPECT_FALSE(mapper_.SetEncoding("windows-1251"));
  EXPECT_FALSE(mapper_.SetEncoding("1252"));
  EXPECT_TRUE(mapper_.SetEncoding(""));
  EXPECT_EQ(mapper_.GetEncoding(u"a", "Text"), "1252");

  mapper_.LoadEncodingSettings();
  EXPECT_THAT(mapper_.GetTrueTypeEncodings(), ElementsAre("UTF-8", "1252"));
  EXPECT_TRUE(mapper_.SetEncoding("us-ascii"));
  EXPECT_THAT(mapper_.GetTrueTypeEncodings(), ElementsAre("1252", "UTF-8"));
}

TEST_F(CodePageMapperTest, BringsTheConfiguredOrderUpToDateOnce) {
  // 850 is dropped as the model lacks it, the other two keep their order and spelling, and the
  // model's remaining encodings follow in its own order.
  Registry().SetStringList(kEncodingList, {"850", "932", "utf-8"});
  mapper_.LoadEncodingSettings();
  EXPECT_THAT(Registry().GetStringList(kEncodingList),
              Optional(ElementsAre("932", "utf-8", "1252", "1250")));
  EXPECT_EQ(mapper_.GetEncoding(u"a", "Text"), "932");

  standin::ForgetCalls();
  // A write would now fail and be recorded, so the empty name below shows that an up-to-date list
  // is not stored again.
  standin::FailAlways("RegSetValueExW");
  mapper_.LoadEncodingSettings();
  EXPECT_EQ(standin::LastFailedFunction(), "");
}

TEST_F(CodePageMapperTest, KeepsOneCodePageForEachTable) {
  const EncodingTable latin = CodePage().GetTable();
  const EncodingTable polish = mapper_.GetEncodingCodePage("1250")->GetTable();
  EXPECT_EQ(mapper_.GetTableCodePage(latin), mapper_.GetTableCodePage(EncodingTable(latin)));
  EXPECT_EQ(mapper_.GetEncodingCodePage("Other"), mapper_.GetEncodingCodePage("OTHER"));
  EXPECT_EQ(mapper_.ChooseTable(u"Łódź", std::array{&latin, &polish}), 1);
  EXPECT_EQ(mapper_.ChooseTable(u"a", {}), -1);
}

TEST_F(CodePageMapperTest, ACopyOutlivesTheMapperAndModelItCameFrom) {
  {
    const auto old_model = CreateModel();
    CodePageMapper old_mapper(*old_model);
    old_mapper.LoadEncodingSettings();
    old_mapper.SetEncoding("shift_jis");
    old_mapper.GetEncodingCodePage("1250");
    // The copy must not lean on the mapper and model it came from, as both are destroyed at the
    // closing brace.
    mapper_ = old_mapper;
  }
  EXPECT_EQ(mapper_.GetEncoding(u"a", "Text"), "932");
  EXPECT_EQ(mapper_.GetEncodingCodePage("1250")->Encode(u"Ł"), "\xA3");
}

TEST_F(CodePageMapperTest, EncodesOnlyWhatIsNotMarkup) {
  const CodePage* utf8 = mapper_.GetEncodingCodePage("UTF-8");
  // Plain text and the value of Data go through the given page; the rest of the markup gets single
  // bytes, so é becomes E9 there and 一 is dropped.
  EXPECT_EQ(CodePageMapper::EncodeMarkupText(utf8, u"é¶[TEMPLATE:Name(\"é一\")Data(\"é\");]", ""),
            "\xC3\xA9\xB6[TEMPLATE:Name(\"\xE9\")Data(\"\xC3\xA9\");]");
  EXPECT_EQ(CodePageMapper::EncodeMarkupText(nullptr, u"a", ""), "");
}

TEST_F(CodePageMapperTest, DescribesAnEncodingToApplications) {
  using namespace std::string_view_literals;
  EXPECT_EQ(AsText(mapper_.WriteEncodingInfo("932")), "\6\0\0\0\0\0Text,Kanji\0\0"sv);
  EXPECT_TRUE(mapper_.WriteEncodingInfo("").empty());

  const Bytes western = mapper_.WriteEncodingInfo("1252");
  ASSERT_EQ(western.size(), 22u + 512);
  // Three 16-bit offsets come first, low byte first: the classes at 6, the select string at 6 + 12
  // + 1 = 19 and the table at 19 + 3 = 22. For 932 the last two are zero, as it has neither.
  EXPECT_EQ(AsText(western).substr(0, 22), "\6\0\x13\0\x16\0Text,Outline\0W1\0"sv);
  EXPECT_EQ(AsText(western).substr(22 + 2 * 0x80, 2), "\xAC\x20");

  // With an odd length of texts, a filler byte aligns the table.
  EXPECT_EQ(AsText(mapper_.WriteEncodingInfo("1250")).substr(0, 14),
            "\6\0\x0B\0\x0E\0Text\0E\0\0"sv);
}

}  // namespace
}  // namespace kestrun
