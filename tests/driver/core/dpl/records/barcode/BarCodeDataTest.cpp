/*
 * Tests three converters of bar code data on their own, with no model or label.
 * Code128DataTranslator turns function bytes into the printer's & codes and remembers the subset
 * between calls, MaxiCodeMessage splits and pads the address fields, and ConvertQrData turns ^
 * markers into segments.
 */
#include <gtest/gtest.h>

#include "driver/core/dpl/records/barcode/Code128DataTranslator.h"
#include "driver/core/dpl/records/barcode/MaxiCodeMessage.h"
#include "driver/core/dpl/records/barcode/QrData.h"

namespace kestrun {
namespace {

TEST(Code128DataTranslator, AFunctionBytesMeaningDependsOnTheSubset) {
  // For the bytes E0 to E9, each followed by a tab, which only subset A writes (as "i").
  const struct {
    // The tab tells which subset is in force after the byte. From subset A, E2 gives "&C" without
    // an i, so A has been left; from subset B it gives "&Ci", so A has been entered.
    Code128Subset subset;
    std::array<std::string_view, 10> texts;
  } rows[] = {
      {Code128Subset::None, {"&A", "&B", "\xE2", "\xE3", "&E", "&F", "&G", "i", "", ""}},
      {Code128Subset::A, {"&Ai", "&Bi", "&C", "&D", "&E", "&Fi", "&Gi", "\xE7i", "\xE8i", "\xE9i"}},
      {Code128Subset::B, {"&A", "&B", "&Ci", "&D", "&E", "&Fi", "&G", "\xE7", "\xE8", "\xE9"}},
      {Code128Subset::C,
       {"\xE0", "\xE1", "\xE2", "\xE3", "&E", "&Fi", "&G", "\xE7", "\xE8", "\xE9"}},
  };
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.texts.size(); ++i) {
      auto translator = Code128DataTranslator::ForExplicitSubsets();
      translator.SetSubset(row.subset);
      EXPECT_EQ(translator.Translate(std::string{static_cast<char>(0xE0 + i), '\t'}), row.texts[i])
          << "row " << &row - rows << ", byte E" << i;
    }
  }
}

TEST(Code128DataTranslator, TheSubsetCarriesOverButAShiftDoesNot) {
  auto translator = Code128DataTranslator::ForExplicitSubsets();
  // E8 selects subset B and E2 shifts to A for one character: the first CR becomes m, and the
  // second cannot be written in B and drops out.
  EXPECT_EQ(translator.Translate("\35012\342\r\rx"), "12&Cmx");
  EXPECT_EQ(translator.Translate("\345AB\342"), "&FAB&C");
  // The call before switched to A with E5 and ended in a shift. If the shift carried over, this CR
  // would be lost.
  EXPECT_EQ(translator.Translate("\r"), "m");
}

TEST(Code128DataTranslator, APrinterThatChoosesSubsetsGetsNoSwitches) {
  // The FNC1 byte E6 still becomes &G, but the switches vanish, and the CR is written as m without
  // one.
  EXPECT_EQ(Code128DataTranslator::ForAutomaticSubsets().Translate("\351\34612\344a\344b\345\r"),
            "&G12abm");
}

TEST(Code128DataTranslator, StripsOnlyALeadingFnc1) {
  // A start byte such as E7 may stand before the FNC1 and is kept. One in the middle of the data
  // stays, and the result tells whether anything was cut.
  const std::pair<std::string, std::string> cases[] = {
      {"\347\34612", "\34712"}, {"\34612", "12"}, {"1\3462", "1\3462"}, {"\351", "\351"}, {"", ""}};
  for (const auto& [before, after] : cases) {
    std::string data = before;
    EXPECT_EQ(Code128DataTranslator::StripLeadingFnc(data), before != after);
    EXPECT_EQ(data, after);
  }
}

TEST(MaxiCodeMessage, PadsThePrimaryFieldsForThePrinter) {
  // The postal code 123 is filled to five digits and then with four zeros, 001230000; 84 becomes
  // 084 and 1 becomes 001.
  EXPECT_EQ(MaxiCodeMessage("[)>\03601\03596123\03584\0351\035a\035b", 2).FormatForDpl(),
            "[)>\03601\03596001230000\035084\035001\035a\035b");
  // Data without a header gets one with year 00. In mode 3 the postal code is padded to six
  // characters, 0B1050, and an empty service class becomes 000.
  EXPECT_EQ(MaxiCodeMessage("B1050\03505678\035", 3).FormatForDpl(),
            "[)>\03601\035000B1050\0350567\035000\035");
  EXPECT_EQ(MaxiCodeMessage("[", 3).Format("%y %p"), "0[ 000000");
}

TEST(MaxiCodeMessage, ReplacesOnlyThePatternsOwnPlaceholders) {
  const std::string_view text = "1234567890\035840\035002\03550%more";
  // The message is put in last or left unscanned: the %m in its own "50%more" is not replaced by
  // the mode. An unknown %x and a lone % stay as they are.
  EXPECT_EQ(MaxiCodeMessage(text, 2).Format("%z5-%z4 %z %p %m %y %sm %x%"),
            "12345-6789 123456789 123456789 2 00 50%more %x%");
  // %z5 means nothing in mode 3, and %p is cut to six characters.
  EXPECT_EQ(MaxiCodeMessage(text, 3).Format("%z5 %p"), "%z5 123456");
}

TEST(QrData, ManualMarkersBecomeSegments) {
  QRCodeParameters parameters = {};
  EXPECT_EQ(ConvertQrData("^N1^^", parameters), "^N1^^");
  parameters.manual = 1;
  // Segments are joined with commas, and ^^ stands for one ^. A B segment counts its bytes, so the
  // ^N in the three bytes "x^N" is data. In a K segment characters take two bytes, and the ^ after
  // 83 is the second half of one. Counts that go past the end take what there is.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"^NABC^A12", "NABC,A12"},
      {"^B0003x^N^N1", "B0003x^N,N1"},
      {"a^^Nb^x^", "a^Nb^x^"},
      {"1^K\x83^\x88\x9F^A2", "1,K\x83^\x88\x9F,A2"},
      // Data that ends before its segment does.
      {"^B9999xy", "B9999xy"},
      {"^B1", "B1"},
      {"^K\x83", "K\x83"},
  };
  for (const auto& [data, converted] : cases) EXPECT_EQ(ConvertQrData(data, parameters), converted);
}

}  // namespace
}  // namespace kestrun
