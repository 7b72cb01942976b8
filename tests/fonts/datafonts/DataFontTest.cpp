/*
 * Checks how data fonts adapt their settings to what they are told about the printer or the tag. A
 * bar code font is given its symbology and its wishes first, and then a SymbologyEntry, which
 * corrects whatever the printer cannot do. The entry must come last, because the corrections
 * depend on the symbology and on the values already in the font's block. The RFID tests check
 * which data mode and which family follow from a tag type.
 */
#include <gtest/gtest.h>

#include "fonts/datafonts/DataFont_BarCode.h"
#include "fonts/datafonts/DataFont_RFID.h"
#include "model/capabilities/SymbologyEntry.h"

namespace kestrun {
namespace {

using enum BarCodeSymbology;

// An entry counts only if it is marked as offered. All other values keep their defaults unless a
// test sets them.
SymbologyEntry OfferedEntry(uint32_t option_bits = 0) {
  SymbologyEntry entry;
  entry.support = SymbologySupport::Offered;
  entry.options.bits = option_bits;
  return entry;
}

TEST(DataFont_BarCode, HumanReadableTextGoesWhereThePrinterCanPutIt) {
  using enum HumanReadableMode;
  using Availability = HumanReadableAvailability;
  constexpr uint32_t kAbove = 0x4;
  constexpr uint32_t kBelow = 0x8;
  // A placement that the printer lacks gives way to one that it has: Above becomes Below if only
  // 0x8 is set, and None if neither bit is. Text that is always on overrides a wish for None.
  // Postnet and QR Code take no text, whatever the printer offers.
  const struct {
    BarCodeSymbology symbology;
    Availability availability;
    uint32_t placements;
    HumanReadableMode asked;
    HumanReadableMode got;
  } cases[] = {
      {Code39, Availability::Optional, kAbove, Above, Above},
      {Code39, Availability::Optional, kBelow, Above, Below},
      {Code39, Availability::Optional, kBelow, None, None},
      {Code39, Availability::Optional, 0, Above, None},
      {Code39, Availability::AlwaysOn, kBelow, None, Below},
      {Code39, Availability::NotAvailable, kAbove | kBelow, Above, None},
      {Postnet, Availability::Optional, kBelow, Below, None},
      {QRCode, Availability::Optional, kBelow, Below, None},
      {RSS, Availability::Optional, kBelow, Below, Below},
  };
  for (const auto& c : cases) {
    DataFont_BarCode font;
    font.SetSymbology(c.symbology);
    font.SetHumanReadableMode(c.asked);
    SymbologyEntry entry = OfferedEntry();
    entry.human_readable_availability = c.availability;
    entry.human_readable = Flags<HumanReadableCapability>(c.placements);
    font.ApplySymbologyCapabilities(entry);
    // The difference of the two pointers is the index of the case, so a failure names its row.
    EXPECT_EQ(font.GetHumanReadableMode(), c.got) << "case " << &c - cases;
  }
}

TEST(DataFont_BarCode, ACode128ModeThatThePrinterLacksIsReplaced) {
  using enum Code128Mode;
  // A mode that is offered stays, and the bits choose the substitute for one that is not. FixedA
  // becomes FixedB with 0x2 but Auto with 0x3, where the lowest bit is set too. The unknown mode 7
  // ends as FixedB.
  const struct {
    uint32_t option_bits;
    Code128Mode asked;
    Code128Mode got;
  } cases[] = {{0x0, Manual, Manual}, {0x2, Auto, Auto},     {0x2, FixedA, FixedB},
               {0x3, FixedA, Auto},   {0x6, FixedC, FixedC}, {0x7, AutoA, Auto},
               {0xA, AutoA, AutoA},   {0xF, Manual, Auto},   {0x0, Code128Mode{7}, FixedB}};
  for (const auto& c : cases) {
    DataFont_BarCode font;
    font.SetSymbology(Code128);
    // Small numbers in this field are taken for the code set of an older block and converted. A
    // current start code such as 232 keeps the mode that is set below from being replaced.
    font.Get1DBlock().start_character = 232;
    font.Get1DBlock().SetCode128Mode(c.asked);
    font.ApplySymbologyCapabilities(OfferedEntry(c.option_bits));
    EXPECT_EQ(font.Get1DBlock().GetCode128Mode(), c.got) << "case " << &c - cases;
  }
}

TEST(DataFont_BarCode, AnOlderCode128BlockIsConverted) {
  DataFont_BarCode font;
  font.SetSymbology(Code128);
  UTBarCodeData& block = font.Get1DBlock();
  // An older block keeps a code set from 0 to 5 here. The 3 stands for FixedC and becomes its
  // start code, 233, and the stop character is cleared.
  block.start_character = 3;
  block.stop_character = 1;
  font.ApplySymbologyCapabilities(OfferedEntry());
  EXPECT_EQ(std::tuple(block.options, block.start_character, block.stop_character),
            std::tuple(0x105U, 233, 0));

  using enum Code128Mode;
  // The index is the older code set. Auto, FixedB and Manual all end at start code 232, so that
  // code alone does not tell the mode afterwards.
  const std::pair<Code128Mode, uint16_t> by_code_set[] = {
      {Auto, 232}, {FixedA, 231}, {FixedB, 232}, {FixedC, 233}, {AutoA, 231}, {Manual, 232}};
  for (uint16_t code_set = 0; code_set < std::size(by_code_set); ++code_set) {
    block.start_character = code_set;
    // Set afresh in each round, because the conversion writes the mode into the same block. The
    // leading function code must survive it.
    block.options = UTBarCodeData::kLeadingFnc1;
    font.ApplySymbologyCapabilities(OfferedEntry());
    EXPECT_EQ(std::tuple(block.GetCode128Mode(), block.start_character, block.HasLeadingFnc1()),
              std::tuple(by_code_set[code_set].first, by_code_set[code_set].second, true))
        << code_set;
  }
}

TEST(DataFont_BarCode, PostalCodesAndMaxiCodeGetTheirElementWidth) {
  // Code 128 and QR Code show what the 15 mils come to, 5 dots. The others replace that with a
  // width of their own.
  const std::pair<BarCodeSymbology, uint16_t> cases[] = {
      {Postnet, 8}, {Planet, 8}, {USPS4State, 8}, {RoyalMail, 6}, {AustralianPost, 6},
      {KIX, 6},     {FIM, 6},    {MaxiCode, 11},  {Code128, 5},   {QRCode, 5}};
  for (const auto& [symbology, dots] : cases) {
    DataFont_BarCode font;
    font.SetSymbology(symbology);
    font.SetNarrowWidthMils(15);
    font.ApplySymbologyCapabilities(OfferedEntry());
    const ByteView block = font.GetParameters();
    // The element width lies at a different offset in each of the two kinds of block. It has 16
    // bits with the low byte first, so both bytes are joined before the comparison.
    const size_t offset = font.IsTwoDimensional() ? 26 : 34;
    EXPECT_EQ(block[offset] | block[offset + 1] << 8, dots) << static_cast<int>(symbology);
  }
}

TEST(DataFont_BarCode, OnlyAnOfferedSymbologyHasItsWidthAndCharsetCorrected) {
  DataFont_BarCode font;
  font.SetSymbology(MaxiCode);
  font.ReadHeader({.charset = 2, .resolution = 200});
  // A default entry is not offered, so the width of 0 and the foreign charset both stay.
  font.ApplySymbologyCapabilities({});
  EXPECT_EQ(std::tuple(font.Get2DBlock().module_width, font.GetCharset()), std::tuple(0, 2));
  font.ApplySymbologyCapabilities(OfferedEntry());
  // At a resolution of 200 the width is 7 dots, fewer than the 11 in the test above.
  EXPECT_EQ(std::tuple(font.Get2DBlock().module_width, font.GetCharset()), std::tuple(7, 0));
}

TEST(DataFont_RFID, OnlyANewSchemeSetsTheDataMode) {
  DataFont_RFID font;
  font.SetTagType(904);
  EXPECT_EQ(font.GetDataMode(), RFIDDataMode::Decimal);
  font.SetDataMode(RFIDDataMode::Binary);
  // Type 904 is already set, so setting it again leaves the user's Binary alone. Type 770 is new
  // but has no data mode of its own, so Binary stays there too.
  font.SetTagType(904);
  font.SetTagType(770);
  EXPECT_EQ(font.GetDataMode(), RFIDDataMode::Binary);
  font.SetTagType(65535);
  EXPECT_EQ(font.GetDataMode(), RFIDDataMode::Hexadecimal);

  // These codes and those of the next loop lie on both sides of the limits: 257 to 261 switch to
  // Decimal, while 256 and 262 do not. No code repeats the one before it, so each counts as new.
  for (const uint32_t code : {257, 261, 320, 513, 523, 576, 769, 771, 773, 776, 779, 780}) {
    font.SetDataMode(RFIDDataMode::Ascii);
    font.SetTagType(code);
    EXPECT_EQ(font.GetDataMode(), RFIDDataMode::Decimal) << code;
  }
  for (const uint32_t code : {256, 262, 319, 512, 524, 770, 774, 777, 781, 903}) {
    font.SetDataMode(RFIDDataMode::Ascii);
    font.SetTagType(code);
    EXPECT_EQ(font.GetDataMode(), RFIDDataMode::Ascii) << code;
  }
}

TEST(DataFont_RFID, TheTagTypeChoosesTheFamily) {
  // The whole value has to match. 4096 alone belongs to family 6, but 0x3000, which contains that
  // bit and one more, belongs to none and gives 0, as does an empty type.
  const std::pair<uint32_t, int> cases[] = {{16, 2}, {4096, 6},  {0x800000, 8}, {1, 9},
                                            {64, 1}, {0x400, 5}, {0, 0},        {0x3000, 0}};
  for (const auto& [bit, family] : cases) {
    UTRFIDData block = {};
    // The block is passed as raw bytes, so it has to state its size.
    block.size = sizeof block;
    block.tag_type = RFIDTagType{bit};
    DataFont_RFID font;
    font.SetHeader(BytesOf(block));
    EXPECT_EQ(static_cast<int>(font.GetTagTypeGroup()), family) << bit;
  }
}

}  // namespace
}  // namespace kestrun
