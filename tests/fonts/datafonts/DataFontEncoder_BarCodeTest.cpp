/*
 * Encodes text as bar code data and compares both the text and the head of the record that would
 * go to a printer. A Sender holds the font, the placement and the printer's option bits, and hands
 * them to a new encoder for each call. The font outlives those calls, so settings made through the
 * With methods, and whatever an encoder stores in the font, carry over to the next text. Several
 * tests rely on this, and the order of their lines matters.
 */
#include "fonts/datafonts/encoders/DataFontEncoder_BarCode.h"

#include <gtest/gtest.h>

#include "model/capabilities/SymbologyOptions.h"

namespace kestrun {
namespace {

using enum BarCodeSymbology;

constexpr DataFontPlacement kPlacement = {.x = 500, .y = 400, .height = 50, .width = 120};
constexpr uint32_t kCheckDigitRequired = 0x1;

// A font of one symbology on a printer with the given option bits.
struct Sender {
  // The option bits are read by symbology, so the same number can ask for different things of two
  // symbologies.
  explicit Sender(BarCodeSymbology symbology, uint32_t option_bits = 0) {
    font.SetSymbology(symbology);
    printer.symbology.bits = option_bits;
  }

  Sender& WithCheckDigit() {
    font.Get1DBlock().check_digit = 1;
    return *this;
  }
  Sender& WithAddOn(uint16_t digits) {
    font.Get1DBlock().add_on_digits = digits;
    return *this;
  }
  // The parameters go into the options of the two-dimensional block, so this suits only
  // symbologies that use that block.
  template <typename Parameters>
  Sender& With(const Parameters& parameters) {
    font.Get2DBlock().SetOptions(parameters);
    return *this;
  }

  FieldRecord<UTBarCodeData> Record(std::string_view text) {
    return DataFontEncoder_BarCode(font, text, placement, printer).BuildRecord();
  }
  FieldRecord<UT2DBarCodeData> Record2D(std::string_view text) {
    return DataFontEncoder_BarCode(font, text, placement, printer).BuildShortRecord();
  }
  // One-dimensional and two-dimensional symbologies have records with different heads, so the font
  // decides which one is built.
  std::string Data(std::string_view text) {
    return font.IsTwoDimensional() ? Record2D(text).text : Record(text).text;
  }

  DataFont_BarCode font;
  DataFontPlacement placement = kPlacement;
  BarCodePrinterOptions printer;
};

TEST(DataFontEncoder_BarCode, DropsCutsAndPadsToFitTheSymbology) {
  // Text is filtered first and then cut or padded with zeros on the left. In Code 39, "ab_1*" is
  // capitalized and loses its underscore, and "_" leaves nothing, so a single 0 stands in. A caret
  // with its next character forms a control character: ^M is a carriage return, and ^0 ends the
  // data, as in "AB^0CD". Interleaved 2 of 5 needs an even count, so 127 digits are cut to 126
  // while 3 are padded to 4.
  const struct {
    BarCodeSymbology symbology;
    std::string text;
    std::string data;
  } cases[] = {
      {Code39FullASCII, "a\xE9^M", "a\r"},
      {Code93, std::string(70, 'x'), std::string(60, 'x')},
      {Code39, "ab_1*", "AB1*"},
      {Code39, "AB^0CD", "AB"},
      {Code39, "_", "0"},
      {Codabar, "a1E2$b", "12$"},
      {Interleaved2of5, "123", "0123"},
      {Interleaved2of5, "x", "00"},
      {Interleaved2of5, std::string(127, '1'), std::string(126, '1')},
      {MSI, "1234567890123456", "123456789012345"},
      {UPCA, "abc", "00000000000"},
      {UPCE, "9123456", "0123456"},
      {EAN13, "4006381333931", "400638133393"},
      {EAN8, "12", "0000012"},
      {Supplemental2, "123", "12"},
      {Supplemental5, "123", "00123"},
      {Postnet, "1234567", "001234567"},
      {Postnet, "123456789012", "12345678901"},
      {RoyalMail, "ab 1-", "000AB 1"},
      {FIM, "xcd", "C"},
      {Code11, "1-2+", "1-2"},
      {Planet, "123456789012", "12345678901"},
      {USPS4State, std::string(22, '1'), "000" + std::string(22, '1')},
      {RSS, "12x", "0000000000012"},
      {PDF417, "any \xE9 text", "any \xE9 text"},
  };
  for (const auto& c : cases) EXPECT_EQ(Sender(c.symbology).Data(c.text), c.data) << c.text;
  // With this option bit Planet takes 13 digits, so 12 are padded with one zero instead of being
  // cut to 11.
  EXPECT_EQ(Sender(Planet, 0x2).Data("123456789012"), "0123456789012");
}

TEST(DataFontEncoder_BarCode, AddsTheCheckDigitsThatThePrinterRequires) {
  // The digits in odd places add up to 14 and count three times, the others add up to 16. That
  // makes 58, and 2 completes it to 60.
  EXPECT_EQ(Sender(UPCA, kCheckDigitRequired).Data("03600029145"), "036000291452");
  EXPECT_EQ(Sender(EAN13, kCheckDigitRequired).Data("400638133393"), "4006381333931");
  EXPECT_EQ(Sender(EAN8, kCheckDigitRequired).Data("9638507"), "96385074");
  EXPECT_EQ(Sender(MSI, kCheckDigitRequired).Data("7992739871"), "79927398713");

  // The four ways in which UPC-E stands for UPC-A.
  Sender upc_e(UPCE, kCheckDigitRequired);
  // The check digit is that of the expanded number. A last digit of 1 turns 0425261 into
  // 04210000526, whose weighted sum is 46, so 4 is added.
  EXPECT_EQ(upc_e.Data("0425261"), "04252614");
  // The last digit chooses the expansion: 3 gives 01230000045, 4 gives 01234000005 and 6 gives
  // 01234500006.
  EXPECT_EQ(upc_e.Data("0123453"), "01234531");
  EXPECT_EQ(upc_e.Data("0123454"), "01234543");
  EXPECT_EQ(upc_e.Data("0123456"), "01234565");

  Sender interleaved(Interleaved2of5, kCheckDigitRequired);
  // Unlike UPC and EAN above, this symbology gets a check digit only if the font asks for one too.
  EXPECT_EQ(interleaved.Data("1234"), "1234");
  // The check digit 8 makes five digits, so a zero goes in front to keep the count even.
  EXPECT_EQ(interleaved.WithCheckDigit().Data("1234"), "012348");
  // The font still asks for a check digit here, but the data must not grow beyond 126 digits.
  EXPECT_EQ(interleaved.Data(std::string(126, '0')), std::string(126, '0'));
}

TEST(DataFontEncoder_BarCode, AnAddOnStaysBehindTheCheckDigit) {
  // The last two of the 14 digits are the add-on. The check digit 1 is computed from the first 12
  // and goes between the two parts.
  EXPECT_EQ(Sender(EAN13, kCheckDigitRequired).WithAddOn(2).Data("40063813339312"),
            "400638133393112");
  EXPECT_EQ(Sender(UPCE, kCheckDigitRequired).WithAddOn(2).Data("042526199"), "0425261499");

  Sender by_length(EAN8);
  // With a value of 1, the length of the text decides. EAN-8 has 7 digits of its own, so 7 leave
  // no add-on, 9 leave one of 2, and 10 are too many for that and get one of 5.
  by_length.WithAddOn(1);
  EXPECT_EQ(by_length.Record("1234567").head.add_on_digits, 0);
  EXPECT_EQ(by_length.Record("123456789").head.add_on_digits, 2);
  EXPECT_EQ(by_length.Record("1234567890").head.add_on_digits, 5);
  // The add-on takes the last 5 digits, and the 5 that remain are padded to 7.
  EXPECT_EQ(by_length.Data("1234567890"), "001234567890");
}

TEST(DataFontEncoder_BarCode, CompletesCode39ForAPrinterThatDoesNot) {
  // The character values 12, 24, 13, 14, 3 and 9 add up to 75. Modulo 43 that leaves 32, which is
  // W.
  EXPECT_EQ(Sender(Code39, 0x6).WithCheckDigit().Data("code39"), "*CODE39W*");
  EXPECT_EQ(Sender(Code39, 0x4).Data("CODE39"), "CODE39");
  // Characters outside the basic set become pairs: z is sent as +Z, a dollar sign as /D and a tab
  // as $I.
  EXPECT_EQ(Sender(Code39FullASCII, 0x1).Data("Az-. 1$%+/:?@_`~\t\x1F\x7F"),
            "A+Z-. 1/D/E/K/O/Z%J%V%O%W%S$I%E%T");
}

TEST(DataFontEncoder_BarCode, CodabarRemembersItsStartAndStopLetters) {
  // The four texts share one font and must stay in this order. The letters of "C12345b" are kept
  // in the font and frame "67" after it, and the single d of "8d" then serves at both ends.
  Sender codabar(Codabar, static_cast<uint32_t>(CodabarOption::StartStopRequired));
  EXPECT_EQ(codabar.Data("12"), "a12a");
  EXPECT_EQ(codabar.Data("C12345b"), "c12345b");
  EXPECT_EQ(codabar.Data("67"), "c67b");
  EXPECT_EQ(codabar.Data("8d"), "d8d");
}

TEST(DataFontEncoder_BarCode, Code128IsFilteredForItsModeAndCompletesGs1Keys) {
  Sender code128(Code128);
  UTBarCodeData& block = code128.font.Get1DBlock();
  block.SetCode128Mode(Code128Mode::FixedA);
  // The first character states the start code: 231 for set A, 232 for B and 233 for C. Set A has
  // no lower-case letters, so the a is dropped and the tab stays.
  EXPECT_EQ(code128.Data("aB^I\xE9"), "\347B\t");
  block.SetCode128Mode(Code128Mode::FixedB);
  EXPECT_EQ(code128.Data("aB^I"), "\350aB");
  block.SetCode128Mode(Code128Mode::FixedC);
  // The caret and the 2 behind it count as one control character, so only the outer 1 and the last
  // 2 remain.
  EXPECT_EQ(code128.Data("1a^22"), "\35112");
  block.options |= UTBarCodeData::kLeadingFnc1;
  // Behind the leading function code, 01 announces a key of 14 digits. Only 13 follow, so the
  // check digit 1 is added. In the same way 00 takes 17 digits and gets an 18th.
  EXPECT_EQ(code128.Data("010400638133393"), "\351\3460104006381333931");
  EXPECT_EQ(code128.Data("0010614141123456789"), "\351\34600106141411234567897");
}

TEST(DataFontEncoder_BarCode, MarksTheModeOfQrAndTheFunctionCodeOfDataMatrix) {
  QRCodeParameters qr = {};
  EXPECT_EQ(Sender(QRCode).Data("abc"), "abc");
  qr.mode = 'B';
  // Mode B states the length of its data in four digits, which mode N does not need.
  EXPECT_EQ(Sender(QRCode).With(qr).Data("abc"), "^B0003abc");
  qr.mode = 'N';
  EXPECT_EQ(Sender(MicroQRCode).With(qr).Data("12"), "^N12");

  const auto record =
      Sender(DataMatrix).With(DataMatrixParameters{200, 3, 5, 1, 0, 12, 26, 0}).Record2D("x");
  // The third parameter moves into the text as ^5, and the options that are sent keep only the
  // first two values.
  EXPECT_EQ(record.text, "^5x");
  const DataMatrixParameters sent = {200, 3, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(AsText(record.head.options).substr(0, sizeof sent), AsText(BytesOf(sent)));
  EXPECT_EQ(Sender(DataMatrix).With(DataMatrixParameters{140, 3, 5, 1, 0, 0, 0, 0}).Data("x"), "x");
}

TEST(DataFontEncoder_BarCode, CompletesMaxiCodeCarrierMessages) {
  const auto ending = [](size_t separators) {
    return std::string(separators, '\035') + "\036\004";
  };
  Sender maxicode(MaxiCode);
  EXPECT_EQ(maxicode.With(MaxiCodeParameters{4}).Data("A;B"), "A;B");
  // Behind the header a message has thirteen separators. The semicolon becomes one of them here,
  // so twelve are added.
  EXPECT_EQ(maxicode.With(MaxiCodeParameters{2}).Data("A;B"), "[)>\03601\03596A\035B" + ending(12));
  // The text brings its own header, so its semicolon stays as it is. Its short ending is filled up
  // to thirteen separators, not followed by a second ending.
  EXPECT_EQ(maxicode.Data("[)>\03601\03502A;\035\036\004"), "[)>\03601\03502A;" + ending(13));
  EXPECT_EQ(maxicode.Data("[)>"), "[)>" + ending(13));
}

TEST(DataFontEncoder_BarCode, ACompositeStatesTheLengthsOfItsParts) {
  Sender composite(Composite);
  const auto record = composite.Record2D("12|ab|c");
  // Only the first bar divides the parts. The linear part is padded to 13 digits, and the second
  // bar belongs to the composite part, which makes its length 4.
  EXPECT_EQ(record.text, "0000000000012ab|c");
  const auto parameters = record.head.GetOptions<DataBarParameters>();
  EXPECT_EQ(parameters.linear_length, 13);
  EXPECT_EQ(parameters.composite_length, 4);
  EXPECT_EQ(parameters.linear_height, 50);
  EXPECT_EQ(composite.Record2D("\x7F[x").head.GetOptions<DataBarParameters>().linear_length, 0);
  EXPECT_EQ(composite.With(DataBarType::Expanded).Data("|ab"), "0ab");
}

TEST(DataFontEncoder_BarCode, AztecLayersImplyTheKind) {
  const auto kind_of = [](int16_t layers) {
    const auto record = Sender(Aztec).With(AztecParameters{0, layers, {}}).Record2D("x");
    return record.head.GetOptions<AztecParameters>().kind;
  };
  EXPECT_EQ(kind_of(3), AztecKind::Compact);
  EXPECT_EQ(kind_of(4), AztecKind::Full);
  EXPECT_EQ(kind_of(33), AztecKind::BySizeValue);
}

TEST(DataFontEncoder_BarCode, MarkupIsNotFilteredAndIsSizedByItsHeight) {
  const auto record = Sender(EAN13).Record("1\x7F[anything");
  EXPECT_EQ(record.text, "1\x7F[anything");
  // The placement is 120 wide, but that width does not apply to markup.
  EXPECT_EQ(record.head.width, 30);
}

TEST(DataFontEncoder_BarCode, TheRecordStartsAtTheTurnedTextsTopLeft) {
  // The placement is where the text begins, not its box's corner. At rotation 1 the 120 dots of
  // width come off y, at 2 width and height come off x and y, and at 3 the height of 50 comes off
  // x.
  const int32_t corners[4][2] = {{500, 400}, {500, 280}, {380, 350}, {450, 400}};
  for (uint32_t rotation = 0; rotation < 4; ++rotation) {
    Sender sender(Code39);
    sender.font.SetRotation(3);
    sender.placement.rotation = rotation;
    const UTBarCodeData head = sender.Record("AB").head;
    // The length is 3 for two letters because it counts the closing NUL.
    EXPECT_EQ(std::tuple(head.x, head.y, head.width, head.height, head.data_length),
              std::tuple(corners[rotation][0], corners[rotation][1], 120, 50, 3));
    EXPECT_EQ(head.rotation, (rotation + 3) % 4);
  }
}

TEST(DataFontEncoder_BarCode, TheSymbologyOrTheFontGivesTheRatio) {
  const auto head_of = [](BarCodeSymbology symbology, uint32_t ratio) {
    Sender sender(symbology);
    sender.font.SetNarrowWidthMils(10);  // 3 dots
    sender.font.SetRatio(ratio);
    return sender.Record("1").head;
  };
  EXPECT_EQ(head_of(Code39, 0).wide_width, 8);
  // The ratio is in hundredths: 3 dots times 2.33 is 6.99, which rounds to 7. Without a ratio Code
  // 39 uses its own.
  EXPECT_EQ(head_of(Code39, 233).wide_space_width, 7);
  EXPECT_EQ(head_of(Code39, 233).narrow_space_width, 3);
  // EAN-8 stays at twice the narrow width whatever the font asks for, and Postnet below at three
  // times.
  EXPECT_EQ(head_of(EAN8, 300).wide_width, 6);
  EXPECT_EQ(head_of(EAN8, 300).check_digit, 1);
  EXPECT_EQ(head_of(Postnet, 200).wide_width, 9);
  EXPECT_EQ(head_of(Postnet, 200).height, 38);
  EXPECT_EQ(head_of(USPS4State, 200).height, 55);
}

}  // namespace
}  // namespace kestrun
