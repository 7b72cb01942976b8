#include "fonts/datafonts/encoders/RFIDTagDataEncoder.h"

#include <gtest/gtest.h>

#include "fonts/FontBounds.h"
#include "fonts/datafonts/encoders/DataFontEncoder_RFID.h"
#include "foundation/diagnostics/DamagedData.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using enum RFIDDataMode;

struct TagCase {
  std::string_view format;
  std::string_view data;
  std::string_view hex;
  RFIDDataMode mode = Decimal;
};

void CheckTags(std::initializer_list<TagCase> cases) {
  for (const TagCase& c : cases) {
    EXPECT_EQ(RFIDTagDataEncoder::Encode(c.format, c.data, c.mode), c.hex)
        << c.format << " with " << c.data;
  }
}

TEST(RFIDTagDataEncoder, EncodesTheExamplesOfTheTagDataStandard) {
  CheckTags({{"8:30;3;3:P;44:P1;44:P2;38", "3;0614141;812345;6789", "3074257BF7194E4000001A85"},
             {"8:31;3;3:P;58:P1;58:P2;24", "3;0614141;1234567890", "3174257BF4499602D2000000"},
             {"8:36;3;3:P;44:P1;44:P2;140#E(ASC7)", "3;0614141;712345;32a/b",
              "3674257BF6B7A659B2C2BF1000000000000000000000000000"}});
}

TEST(RFIDTagDataEncoder, FitsValuesToTheirFields) {
  CheckTags({{"8;24", "255;1", "FF000001"},
             {"4", "15", "F0"},
             {"8;8;8", "0;258", "000200"},
             {"80", "1208925819614629174706175", "FFFFFFFFFFFFFFFFFFFF"},
             {"8#H;8#A;8#D;8#B;8#7E", "f;A;1x0;101", "0F410A057E", Ascii},
             {"8;;8", "1;2;3", "0103"},
             {"-8;8", "1;2", "02"},
             {"+8; 8;8", "1;2;3", "03"},
             {"8;", "1;2", "01"},
             {"", "1", ""}});
}

TEST(RFIDTagDataEncoder, TheCompanyPrefixChoosesThePartition) {
  CheckTags({{"4:P;44:P1;44", "0000001;2", "500000100002"},
             {"4:P;44:P1;44:P2", "0000000000001;2", "000000000012"},
             {"4:P;44:P1;44:P2", "0FFFFF;2", "6FFFFF000002", Hexadecimal},
             {"4:P;44:P1;44:P2", "100000;2", "510000000002", Hexadecimal},
             {"4:P;44:P1;44:P2VAR6;8", "1;A;255", "600001040FF0"}});
}

TEST(RFIDTagDataEncoder, KnowsTheNamedEncodings) {
  CheckTags({{"96#EVAR6;6", "AB;63", "04203F"},
             {"36#E(CAGE6)", "AAAAA", "8010410410"},
             {"16#E(UID64)", "AB", "0042"},
             {"16#E(ASC7)", "A", "8200"},
             {"8#E2;8", "1;2", "E202"},
             {"16#E(SN_SGCN96);16#E(SN_GDTI113)", "007;", "03EF0001"}});
}

TEST(RFIDTagDataEncoder, AMissingValueCountsAsEmpty) {
  CheckTags({{"8;16#E(ASC7);8#A;8:P2;8:P2VAR6", "1", "010000000000"}, {"4:P;44:P1", "", "600000"}});
}

// An empty decimal prefix counts as the shortest, of six digits: partition 6 and 20 bits. A missing
// one has no count of digits at all, where the other modes choose the partition by bits alone.
TEST(RFIDTagDataEncoder, ADecimalCompanyPrefixNeedsItsValue) {
  CheckTags({{"8;4:P;44:P1", "1;", "01600000"},
             {"8;4:P;44:P1", "1", ""},
             {"8;4:P;44:P1;44:P2", "1;;2", "01600000000002"},
             {"8;4:P;44:P1;44:P2", "1", ""},
             {"8;4:P;44:P1", "1", "01600000", Hexadecimal},
             {"8;4:P;44:P1", "1", "01600000", Binary}});
}

TEST(RFIDTagDataEncoder, AFormatThatCannotBeLaidOutGivesNoData) {
  CheckTags({{"44:P1;44:P2", "0614141;1", ""},
             {"3:P;44:P1;8", "0614141;1", ""},
             {"-8", "1", ""},
             {"4:P;44:P1;", "0614141", ""},
             {"8:30;3;3:P;44:P1;", "3;0614141", ""},
             {"99999999999#E(ASC7)", "1", ""}});
}

TEST(RFIDTagDataEncoder, EachModeKeepsItsOwnDigits) {
  EXPECT_EQ(RFIDTagDataEncoder::EncodeByMode(Ascii, "A\xE9"), "41E9");
  EXPECT_EQ(RFIDTagDataEncoder::EncodeByMode(Hexadecimal, "3a-4"), "03A4");
  EXPECT_EQ(RFIDTagDataEncoder::EncodeByMode(Decimal, "4,294,967,296"), "100000000");
  EXPECT_EQ(RFIDTagDataEncoder::EncodeByMode(Decimal, "000"), "");
  EXPECT_EQ(RFIDTagDataEncoder::EncodeByMode(Binary, "1 0000 00012"), "0101");
}

using RFIDTagDataLimits = StandInTest;

// Converting a decimal number costs the square of its digits. 10^78910 has the most that a tag
// record can carry; in hexadecimal it has 65,534 digits and ends in 4 and 19,727 zeros, as 2^78910
// divides it and it is 4 times an odd number modulo 16. One digit more is refused.
TEST_F(RFIDTagDataLimits, RefusesADecimalValueLongerThanAnyTagRecord) {
  OEventLog log("Fonts", "Mask");
  const DamagedDataLogScope scope(&log);
  const std::string at_bound = "1" + std::string(kMaxRfidDecimalDigits - 1, '0');
  const std::string hex = RFIDTagDataEncoder::EncodeByMode(Decimal, "000" + at_bound);
  EXPECT_EQ(hex.size(), 65'534U);
  EXPECT_TRUE(hex.ends_with("4" + std::string(19'727, '0')));
  EXPECT_TRUE(standin::LoggedEvents().empty());

  const std::string past_bound = at_bound + "0";
  EXPECT_TRUE(RFIDTagDataEncoder::EncodeByMode(Decimal, past_bound).empty());
  EXPECT_EQ(RFIDTagDataEncoder::Encode("8;8", past_bound + ";255", Decimal), "00FF");
  // A data font's text of that many digits writes nothing to the tag, where zero writes a byte.
  DataFont_RFID font;
  font.SetDataMode(Decimal);
  EXPECT_EQ(DataFontEncoder_RFID(font, past_bound).Encode(), "");
  EXPECT_EQ(DataFontEncoder_RFID(font, "0,000").Encode(), "00");
  EXPECT_EQ(RFIDTagDataEncoder::EncodeByMode(Decimal, "256"), "100");
  ASSERT_EQ(standin::LoggedEvents().size(), 1U);
  EXPECT_EQ(standin::LoggedEvents()[0].type, EVENTLOG_ERROR_TYPE);
  EXPECT_NE(standin::LoggedErrors()[0].find(
                "A decimal RFID value has more than 78,911 digits, more than a tag record holds."),
            std::string::npos);
}

}  // namespace
}  // namespace kestrun
