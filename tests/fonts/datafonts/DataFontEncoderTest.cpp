/*
 * Runs text through the magnetic stripe and RFID encoders and compares the encoded strings, then
 * parses a FieldRecord from raw bytes. The two helpers build a new font on each call, so no result
 * depends on an earlier one.
 */
#include <gtest/gtest.h>

#include "fonts/datafonts/encoders/DataFontEncoder_MagStripe.h"
#include "fonts/datafonts/encoders/DataFontEncoder_RFID.h"

namespace kestrun {
namespace {

constexpr std::string_view kClockMarkup = "\xB6[Clock:Format(\"yy\");]";

std::string EncodeTrack(uint16_t track, std::string_view text,
                        MagStripeDataMode mode = MagStripeDataMode::Text, bool raw = false) {
  // The font takes its track format as raw bytes, so the block starts zeroed and states its own
  // size.
  UTMagStripeData block = {};
  block.size = sizeof block;
  block.track = track;
  block.data_mode = mode;
  block.raw = raw;
  DataFont_MagStripe font;
  EXPECT_TRUE(font.SetTrackFormat(BytesOf(block)));
  return DataFontEncoder_MagStripe(font, text).Encode();
}

std::string EncodeTag(RFIDDataMode mode, std::string_view text, std::string_view format = "") {
  DataFont_RFID font;
  font.SetDataMode(mode);
  font.SetDataFormat(format);
  return DataFontEncoder_RFID(font, text).Encode();
}

TEST(DataFontEncoder_MagStripe, KeepsWhatTheTrackCanHold) {
  EXPECT_EQ(EncodeTrack(1, "Doe^J_ 1"), "D^J_ 1");
  EXPECT_EQ(EncodeTrack(2, ";12=A3?"), ";12=3");
  EXPECT_EQ(EncodeTrack(1, std::string(200, '1')).size(), 76U);
  EXPECT_EQ(EncodeTrack(2, std::string(200, '1')).size(), 37U);
  EXPECT_EQ(EncodeTrack(3, std::string(200, '1')).size(), 104U);
  EXPECT_EQ(EncodeTrack(4, "abc"), "abc");
  EXPECT_EQ(EncodeTrack(1, "abc", MagStripeDataMode::Text, /*raw=*/true), "abc");
  EXPECT_EQ(EncodeTrack(2, kClockMarkup), kClockMarkup);
}

TEST(DataFontEncoder_MagStripe, ReadsHexadecimalPairs) {
  constexpr auto kHex = MagStripeDataMode::Hexadecimal;
  EXPECT_EQ(EncodeTrack(1, "41424a4", kHex), "ABJ");
  // A zero byte ends the text, so the 42 and 43 behind it are lost.
  EXPECT_EQ(EncodeTrack(1, "41004243", kHex), "A");
  // The pairs are 9x, 41, x9 and 42. The first yields 9, a tab, and the text ends at x9, which has
  // no leading digit.
  EXPECT_EQ(EncodeTrack(1, "9x41x942", kHex, /*raw=*/true), "\tA");
  EXPECT_EQ(EncodeTrack(1, "41", MagStripeDataMode{2}), "");
}

TEST(DataFontEncoder_RFID, WritesWholeBytesWithOrWithoutAFormat) {
  EXPECT_EQ(EncodeTag(RFIDDataMode::Hexadecimal, "3a4"), "03A4");
  EXPECT_EQ(EncodeTag(RFIDDataMode::Decimal, "1049"), "0419");
  EXPECT_EQ(EncodeTag(RFIDDataMode::Decimal, "0"), "00");
  // The format gives the bits of each field: 1 in 8 bits is 01, and 2 in 16 bits is 0002.
  EXPECT_EQ(EncodeTag(RFIDDataMode::Decimal, "1;2", "8;16"), "010002");
}

TEST(DataFontEncoder_RFID, LeavesOnlyTemplateAndClockMarkupAlone) {
  EXPECT_EQ(EncodeTag(RFIDDataMode::Hexadecimal, kClockMarkup, "8"), kClockMarkup);
  EXPECT_EQ(EncodeTag(RFIDDataMode::Ascii, "\x7F[x"), "7F5B78");
}

TEST(FieldRecord, ParsesHeadsOfAnySizeButNeverBeyondTheBytes) {
  using Record = FieldRecord<UTMagStripeData>;
  // This head says that it has 6 bytes, and the text follows at once. Parsing widens it to the
  // full 20 with zeros and restates its size.
  const Bytes short_head = {6, 0, 9, 9, 1, 0, 'A', 'B', 0};
  const std::optional<Record> record = Record::Parse(short_head);
  ASSERT_TRUE(record);
  Bytes expected = {20, 0, 9, 9, 1, 0};
  expected.resize(20);
  AppendBytes(expected, Bytes{'A', 'B', 0});
  EXPECT_EQ(record->ToBytes(), expected);

  for (size_t size = 0; size < short_head.size(); ++size) {
    EXPECT_FALSE(Record::Parse(ByteView(short_head).first(size))) << size;
  }
}

}  // namespace
}  // namespace kestrun
