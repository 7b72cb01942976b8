/*
 * Reads the built tables of tag types and encoding schemes through the offsets they contain, as
 * Answer does for each test. A table is a head of six words, then entries of equal size, then the
 * texts, which entries refer to by their position.
 */
#include "driver/core/base/escapes/RfidTables.h"

#include <gmock/gmock.h>

#include "fonts/datafonts/encoders/RFIDTagDataEncoder.h"
#include "foundation/containers/ByteReader.h"

namespace kestrun {
namespace {

using testing::ElementsAre;

// An answer, read as an application reads it.
struct Answer {
  uint16_t Word(size_t offset) const { return ByteReader(bytes).At<uint16_t>(offset).value(); }
  std::array<uint16_t, 6> Head() const {
    return ByteReader(bytes).PaddedAt<std::array<uint16_t, 6>>(0);
  }
  // The head gives the start of the entries at byte 6 and their size at byte 4. With 12 and 8,
  // entry 15 lies at 12 + 15 * 8 = 132.
  size_t Entry(size_t index) const { return Word(6) + index * Word(4); }
  std::string_view TextNamedAt(size_t offset) const {
    return ByteReader(bytes).TextAt(Word(offset)).value();
  }

  Bytes bytes;
};

TEST(RfidTables, NamesEveryTagType) {
  const Answer answer{BuildRfidTagTypeNames()};
  // The texts begin behind 23 entries of 8 bytes: 12 + 23 * 8 = 196.
  EXPECT_THAT(answer.Head(), ElementsAre(196, answer.bytes.size(), 8, 12, 23, 0));
  EXPECT_EQ(answer.Word(answer.Entry(0) + 4), 196);
  for (size_t i = 0; i < 23; ++i) {
    // The bits 14 and 15 are not in use.
    EXPECT_EQ(ByteReader(answer.bytes).At<uint32_t>(answer.Entry(i)), 1U << (i < 14 ? i : i + 2));
  }
  // Entry 15 stands for bit 17 because two bits are skipped before it.
  EXPECT_EQ(answer.TextNamedAt(answer.Entry(15) + 4), "EPC Gen 2");
  // The length of 10 is given because the literal contains zeros, at which it would otherwise end.
  EXPECT_TRUE(AsText(answer.bytes).ends_with(std::string_view("6C\0FeliCa\0", 10)));
}

TEST(RfidTables, ListsTheSchemesThatATagTypeCanHold) {
  const struct {
    uint32_t tag_types;
    int count;
    int raw_data_code;
  } cases[] = {
      {0x20000, 26, 0}, {0x1000, 15, 65535}, {0x400, 26, 65535}, {0x1800, 15, 0}, {1, 0, 0}};
  // The texts start at 348 = 12 + 28 * 12 whatever the count, so room for 28 entries is kept even
  // when none is listed. 0x1800 adds 0x800 to 0x1000, which leaves 15 schemes but changes the last
  // word from 65535 to 0.
  for (const auto& c : cases) {
    const Answer answer{BuildEpcEncodings(Flags<RFIDTagType>(c.tag_types))};
    EXPECT_THAT(answer.Head(),
                ElementsAre(348, answer.bytes.size(), 12, 12, c.count, c.raw_data_code));
  }

  const Answer class1{BuildEpcEncodings(RFIDTagType::EPCClass1)};
  const size_t second = class1.Entry(1);
  EXPECT_EQ(class1.Word(second), 0x202);
  EXPECT_EQ(class1.TextNamedAt(second + 2), "SSCC-96");
  // Names and formats are lists in the same order, separated by semicolons.
  EXPECT_EQ(class1.TextNamedAt(second + 6), "Filter Value;Company Prefix;Serial Reference");
  EXPECT_EQ(class1.TextNamedAt(second + 8), "N[1];N[];N[]");
}

TEST(RfidTables, EverySchemesExampleFillsTheBitsThatItsNameSays) {
  const Answer answer{BuildEpcEncodings(RFIDTagType::EPCGen2Class1)};
  for (size_t i = 0; i < 26; ++i) {
    const size_t entry = answer.Entry(i);
    const std::string name(answer.TextNamedAt(entry + 2));
    // These names state no number of bits to compare with.
    if (name.ends_with("VAR")) continue;
    const std::string hex = RFIDTagDataEncoder::Encode(
        answer.TextNamedAt(entry + 4), answer.TextNamedAt(entry + 10), RFIDDataMode::Decimal);
    // Two digits make a byte and bits are rounded up to whole bytes: SSCC-96 needs (96 + 7) / 8 =
    // 12 bytes, or 24 digits.
    EXPECT_EQ(hex.size() / 2, (std::stoul(name.substr(name.find('-') + 1)) + 7) / 8) << name;
  }
}

}  // namespace
}  // namespace kestrun
