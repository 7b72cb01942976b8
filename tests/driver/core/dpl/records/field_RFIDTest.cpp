/*
 * Checks what an application's RFID escapes turn into: a W1X or W1x record in the label, or Kt
 * commands ahead of it, with a size command first when the data calls for one. Print sends the
 * tags through Escape on a new device and returns the finished document, and Label builds the
 * frame that is expected around the records. Registry settings stay in force for the later calls
 * of a test.
 */
#include "driver/core/dpl/records/field_RFID.h"

#include "tests/driver/core/dpl/support/DplJobTest.h"

namespace kestrun {
namespace {

using Tag = FieldRecord<UTRFIDData>;
using enum RFIDSegment;

constexpr RFIDTagType kGen2 = RFIDTagType::EPCGen2Class1;
constexpr RFIDTagType kIso15693 = RFIDTagType::ISO15693Generic;

Tag MakeTag(RFIDTagType type, RFIDSegment segment, std::string hex, bool lock = false) {
  UTRFIDData head = {};
  head.tag_type = type;
  head.data_kind = segment;
  head.write_protect = lock;
  // The position shows in the records of generic ISO 15693 tags as 012; the others here leave it
  // at zero.
  head.start_position = 12;
  return Tag::Make(head, std::move(hex));
}

class DplRfid : public DplJobTest {
 protected:
  DplRfid() { UseDplModel("[RFID]\n~SupportExtendedEPC=true\n~LabelRetries.Default=2"); }

  // The label as an application's escapes make it, without the job's set-up.
  std::string Print(std::initializer_list<Tag> tags) {
    // A new device for each call keeps tags and sizes of the one before out of the output.
    ClosePdev();
    BeginLabel();
    for (const Tag& tag : tags) EXPECT_EQ(Dpl().Escape(tag.head.kEscapeCode, tag.ToBytes(), {}), 1);
    FinishPage();
    return EndDocument();
  }
  std::string Label(const std::string& records) const { return open_ + records + "Q0001 E "; }
};

TEST_F(DplRfid, WritesTheTagsMemoryInTheLabelsFormat) {
  Tag hexadecimal = MakeTag(kGen2, EPC, "414243");
  hexadecimal.head.data_mode = RFIDDataMode::Hexadecimal;
  Tag serial = MakeTag(kGen2, EPC, "3031");
  serial.head.serialized_data = 1;
  serial.head.increment = -2;
  // X carries text after a count of bytes in four digits, so 414243 is 0003ABC. x carries the hex
  // digits themselves; it is used when the mode asks for it, for an odd number of digits as in
  // 414, and for data that holds a CR or NUL. The digit for the segment is 1 for EPC, 2 for TID
  // and 3 for User.
  const std::pair<Tag, const char*> cases[] = {
      {MakeTag(kGen2, EPC, "414243"), "2W1X00000000100000003ABC "},
      {MakeTag(kGen2, TID, "20fF", /*lock=*/true), "2W1X00000000200000002 <FF> "},
      {MakeTag(kGen2, User, "410D"), "2W1x0000000030000410D "},
      {MakeTag(kGen2, EPC, "414"), "2W1x0000000010000414 "},
      {hexadecimal, "2W1x0000000010000414243 "},
      {serial, "2W1X0000000010000000201 -02 "},
      {MakeTag(kIso15693, Data, "1F", /*lock=*/true), "2W1x00100001200001F "},
      {MakeTag(RFIDTagType::ISO15693TagIt, Data, "1F"), "2W1x00000000000001F "},
  };
  for (const auto& [tag, record] : cases) EXPECT_EQ(Print({tag}), Label(record));

  Registry().SetBool("Settings:RFID/Verify Written Data", true);
  // Verifying raises the first digit of the record from 2 to 3.
  EXPECT_EQ(Print({MakeTag(kGen2, EPC, "00")}), Label("3W1x000000001000000 "));
}

TEST_F(DplRfid, SizesTheTagsMemoryByTheBytesOfItsData) {
  // 24 hex digits are 12 bytes, 96 bits, and each byte 44 is a D.
  const std::string twelve_letters(24, '4');
  EXPECT_EQ(Print({MakeTag(kGen2, EPC, twelve_letters)}),
            "<STX>KcRIN96 " + Label("2W1X00000000100000012DDDDDDDDDDDD "));
  // The size is kept in the registry as well as sent to the printer.
  EXPECT_EQ(Registry().GetDword("Settings:RFID/EPC Data Size", 0), 96u);

  // 13 bytes are 104 bits, which go up to 128.
  const std::string thirteen_bytes(26, '0');
  EXPECT_EQ(Print({MakeTag(kGen2, User, thirteen_bytes)}),
            "<STX>KcRIn128 " + Label("2W1x0000000030000" + thirteen_bytes + " "));
}

TEST_F(DplRfid, APlaceholderTakesOnlyTheRoomOfItsValue) {
  // The placeholder has 39 characters but its value is two bytes. If the size were taken from the
  // placeholder, a size command would appear in front of the label.
  const Tag tag = MakeTag(kGen2, EPC, "\x7F[TEMPLATE:Name(\"Number\")Data(\"4142\");]");
  BeginLabel();
  Dpl().CreateRfidField({{}, std::make_shared<Tag>(tag)});
  FinishPage();
  EXPECT_EQ(EndDocument(), Label("2W1x00000000100004142 "));
}

TEST_F(DplRfid, SendsSurveillanceCommandsAheadOfTheFormat) {
  // In KtA21C2 the 1 says that the value is locked and C2 is the value; the unlocked DSFID has a 0
  // there.
  const Tag afi = MakeTag(kIso15693, AFI, "C2", /*lock=*/true);
  const Tag dsfid = MakeTag(kIso15693, DSFID, "41");
  EXPECT_EQ(Print({afi, dsfid}), "<STX>KtA21C2 <STX>KtD2041 " + Label(""));

  // A setting of 2 adds one switch, after the commands of all tags and still before the format.
  Registry().SetDword("Settings:RFID/ISO15693 EAS", 2);
  EXPECT_EQ(Print({afi, dsfid}), "<STX>KtA21C2 <STX>KtD2041 <STX>KtE2104 " + Label(""));
  // The last tag decides. Here it is not an ISO 15693 tag, so no switch follows.
  EXPECT_EQ(Print({afi, MakeTag(kGen2, EPC, "00")}),
            "<STX>KtA21C2 " + Label("2W1x000000001000000 "));

  Registry().SetDword("Settings:RFID/ISO15693 EAS", 1);
  // The retries are a single digit in the command, so 10 is written as 9.
  Registry().SetDword("Settings:RFID/Retries Per Label", 10);
  Registry().SetString("Settings:RFID/EAS Manufacturer Code", "07");
  EXPECT_EQ(Print({MakeTag(kIso15693, Data, "00")}),
            "<STX>KtE9007 " + Label("2W1x000000012000000 "));
}

// Only the last tag of a page is followed by the surveillance switch. Looking for it from the end
// of the page for each tag would pass the lines behind the tags 3.6 billion times.
TEST_F(DplRfid, FindsTheLastTagOfAPageOnce) {
  constexpr size_t kTags = 60'000;
  constexpr size_t kLines = 60'000;
  Registry().SetDword("Settings:RFID/ISO15693 EAS", 2);
  const Tag afi = MakeTag(kIso15693, AFI, "C2", /*lock=*/true);
  ClosePdev();
  BeginLabel();
  for (size_t i = 0; i < kTags; ++i) {
    // ASSERT ends the test at the first failure; EXPECT could report it 60,000 times.
    ASSERT_EQ(Dpl().Escape(afi.head.kEscapeCode, afi.ToBytes(), {}), 1);
  }
  for (size_t i = 0; i < kLines; ++i) Dpl().CreateLineField(kLine);
  FinishPage();
  std::string expected;
  for (size_t i = 0; i < kTags; ++i) expected += "<STX>KtA21C2 ";
  expected += "<STX>KtE2104 " + open_ + "A2 ";
  for (size_t i = 0; i < kLines; ++i) expected += "1X1100002800010L030002 ";
  EXPECT_EQ(EndDocument(), expected + "Q0001 E ");
}

}  // namespace
}  // namespace kestrun
