/*
 * Checks how a field's text with the markers 0x7F and 0xB6 is resolved, either as a whole or cut
 * into pieces. Read hands the text over as a record; FieldData then offers the printed text and a
 * source text that names its placeholders, and SplitData also cuts and parses the pieces. Joining
 * the pieces puts a text and a source together again.
 */
#include "driver/core/base/fields/FieldData.h"

#include <gmock/gmock.h>

#include "driver/core/base/fields/TextOutRecord.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;

const std::string kBatch =
    "\x7F[TEMPLATE:Name(\"Data1\")Data(\"123\")Prompt(\"Batch number\")Minimum(3)Maximum(6);]";
// OffsetDate has two numbers and OffsetTime three, and only the complete list is taken over.
const std::string kYear = "\xB6[Clock:Format(\"%Y\")OffsetDate(\"1,2\")OffsetTime(\"1,-2,3\");]";

// Parses as a printer language does.
class SplitData : public FieldData {
  void Parse() override {
    // The pieces exist only after this call, so it must come before the loop.
    ParseSubStrings();
    for (const auto& piece : GetSubStrings()) piece->Parse();
  }
};

// InitFromText runs in the body of this constructor, when the Data part is complete, so that
// SplitData's own Parse is reached. In a constructor of FieldData the call would not get there.
template <typename Data>
struct Read : Data {
  explicit Read(const std::string& text, TextOutRecord record = {}) {
    record.text = text;
    this->InitFromText(record);
  }
};

TEST(FieldData, ResolvesMarkupIntoTextAndSource) {
  // Each row holds the given text, the printed text and the source. A clock adds nothing to either
  // result, and a placeholder prints its data. In the row with Name(A), the two characters "(A"
  // are skipped and the name runs on to the next quote and bracket, so it swallows Data and
  // nothing is printed.
  const std::string cases[][3] = {
      {"A\x7F\x7Fz\xB6\x7F", "A\x7Fz\xB6\x7F", "A\x7Fz\xB6\x7F"},
      {"<" + kBatch + kYear + ">", "<123>", "<\xA7[FIELD:Data1]>"},
      {"\x7F[other]", "[other]", "[other]"},
      {"a\x7F[Clock:\xB6\xB6", "a\x7F[Clock:\xB6", "a\x7F[Clock:\xB6"},
      {"\x7F[TEMPLATE:Data(\"open);]z", "z", "\xA7[FIELD:]z"},
      // A placeholder ends at the first "]" after its keys, and needs no ");".
      {"\x7F[TEMPLATE:Name(\"A\")Data(\"1\")]tail", "1tail", "\xA7[FIELD:A]tail"},
      {"\x7F[TEMPLATE:Name(\"A]\")Data(\"1\")]t", "1t", "\xA7[FIELD:A]]t"},
      {"\xB6[TEMPLATEData(\"2\")]x", "2x", "\xA7[FIELD:]x"},
      {"a\x7F[Clockwork);]b", "ab", "ab"},
      // Data is looked for behind Name, and a value begins two characters after its key's name.
      {"\x7F[TEMPLATE:Data(\"1\")Name(\"A\");]z", "z", "\xA7[FIELD:A]z"},
      {"\x7F[TEMPLATE:Name(A)Data(\"1\")]", "", "\xA7[FIELD:)Data(\"1]"},
      // Markup that never ends is ordinary text, and so is all that follows it.
      {"x\x7F[TEMPLATE:Data(\"1\")\x7F\x7F\xB6[y", "x\x7F[TEMPLATE:Data(\"1\")\x7F[y",
       "x\x7F[TEMPLATE:Data(\"1\")\x7F[y"},
      {"\x7F[Clock:\x7F[TEMPLATE:Data(\"1\")]", "\x7F[Clock:\x7F[TEMPLATE:Data(\"1\")]",
       "\x7F[Clock:\x7F[TEMPLATE:Data(\"1\")]"},
  };
  for (const auto& [given, text, source] : cases) {
    const auto data = Read<FieldData>(given);
    EXPECT_EQ(data.GetText(), text);
    EXPECT_EQ(data.GetSourceText(), source);
    // In these rows it is a placeholder that makes the two texts differ; a clock alone does not
    // count as variable.
    EXPECT_EQ(data.IsSerializedOrVariable(), text != source);
  }
}

// The source of a text with placeholders stays, so their names are not read again.
TEST(FieldData, ReadsOnlyTheDataOfANewTextWhileItKeepsItsSource) {
  auto data = Read<FieldData>("\x7F[TEMPLATEName(\"A\")]");
  // The new text brings a name of its own, B, to show that its data is used while the source still
  // says A.
  data.SetText("\x7F[TEMPLATEData(\"2\")Name(\"B\")]");
  EXPECT_EQ(data.GetText(), "2");
  EXPECT_EQ(data.GetSourceText(), "\xA7[FIELD:A]");
}

// Markup that never ends is ordinary text, where a doubled marker stands for one.
TEST(FieldData, CutsMarkupThatNeverEndsAsOrdinaryText) {
  // The literals are split before b because b is a hexadecimal digit and would become part of the
  // escape \x7F.
  const std::string cases[][2] = {
      {"x\x7F[Clock:a\x7F\x7F"
       "b",
       "x\x7F[Clock:a\x7F"
       "b"},
      {"\x7F[TEMPLATE:Data(\"1\")\xB6\xB6]", "\x7F[TEMPLATE:Data(\"1\")\xB6]"},
  };
  for (const auto& [given, text] : cases) {
    const auto data = Read<SplitData>(given);
    ASSERT_EQ(data.GetSubStrings().size(), 1U) << given;
    EXPECT_EQ(data.GetSubStrings()[0]->GetText(), text);
    EXPECT_FALSE(data.HasSerializedSubString() || data.HasVariableSubString());
  }
}

TEST(FieldData, CutsTextIntoPiecesThatKnowTheirField) {
  TextOutRecord record;
  record.serialized = record.variable = true;
  record.serial_increment = -2;
  record.serialization = std::make_shared<UTSerializationParameters>();
  // kYear begins with 0xB6, so one more in front of it makes a doubled marker. This gives four
  // pieces: text, placeholder, clock and text.
  auto data = Read<SplitData>("\x7F[x]" + kBatch + kYear + "\xB6" + kYear, record);
  const auto pieces = data.GetSubStrings();
  ASSERT_EQ(pieces.size(), 4U);

  const FieldSubString& batch = *pieces[1];
  // The placeholder differs from the plain text of the last piece by the bit 0x10.
  EXPECT_EQ(batch.GetFlags().GetRaw(), 0x1014U);
  EXPECT_EQ(batch.GetKindFlags(), 0x201U);
  EXPECT_EQ(batch.GetIncrement(), -2);
  EXPECT_EQ(batch.GetRecordPointer(), record.serialization);
  EXPECT_EQ(std::tuple(batch.GetText(), batch.GetPrompt(), batch.GetMinimum(), batch.GetMaximum()),
            std::tuple("123", "Batch number", 3, 6));

  const ClockRecord clock = pieces[2]->GetClock().value();
  EXPECT_EQ(clock.format, "%Y");
  // A list that is too short is dropped as a whole, so the 1 and the 2 are not used.
  EXPECT_THAT(clock.date_offsets, ElementsAre(0, 0, 0));
  EXPECT_THAT(clock.time_offsets, ElementsAre(1, -2, 3));
  EXPECT_EQ(clock.month_names.at(11), "December");
  EXPECT_EQ(clock.day_names.at(0), "Sunday");
  // What only looks like a clock once its marker is undoubled is text.
  EXPECT_EQ(pieces[3]->GetFlags().GetRaw(), 0x1004U);

  EXPECT_TRUE(data.HasSerializedSubString() && data.HasVariableSubString());
  data.JoinSubStringTexts();
  data.JoinSubStringSources();
  // The clock keeps its markup here, and the last piece looks the same once its marker is
  // undoubled.
  EXPECT_EQ(data.GetText(), "\x7F[x]123" + kYear + kYear);
  // Joined pieces name the field in quotes, unlike the source of a text that is read as a whole.
  EXPECT_EQ(data.GetSourceText(), "\x7F[x]\xA7[FIELD:\"Data1\"]" + kYear + kYear);
}

TEST(FieldData, ReadsATextCutAnywhereWithinItself) {
  const std::string whole = "a\x7F\x7F" + kBatch + "b" + kYear + "\xB6[c";
  // The cuts fall within markers, keys and values, and include the empty and the full text. No cut
  // may lead to more text than was given, whether it is read whole or in pieces.
  for (size_t length = 0; length <= whole.size(); ++length) {
    const std::string text = whole.substr(0, length);
    // Whatever is printed comes from the text itself.
    EXPECT_LE(Read<FieldData>(text).GetText().size(), length);
    const auto split = Read<SplitData>(text);
    for (const auto& piece : split.GetSubStrings()) EXPECT_LE(piece->GetText().size(), length);
  }
}

TEST(FieldData, TakesANewTextOnlyInPlaceOfOneWithoutMarkup) {
  auto plain = Read<SplitData>("old");
  plain.SetText("new");
  ASSERT_EQ(plain.GetSubStrings().size(), 1U);
  EXPECT_EQ(plain.GetSubStrings()[0]->GetText(), "new");

  auto marked = Read<SplitData>("\x7F[TEMPLATE:Name(\"N\");]");
  marked.SetText("new");
  // The piece still comes from the placeholder and not from "new". As it has no Prompt, the
  // field's name stands in for one.
  EXPECT_EQ(marked.GetSubStrings()[0]->GetPrompt(), "\xA7[FIELD:\"N\"]");
}

}  // namespace
}  // namespace kestrun
