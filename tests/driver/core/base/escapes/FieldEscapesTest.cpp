/*
 * Sends the device records for bar codes, two-dimensional symbols, tags, stripes, lines and boxes,
 * and checks what it stored. A record is built field by field at byte offsets and goes in by one
 * of two ways: Send hands it over as the input of an escape, Draw as digits within a text. Both
 * ways end in the device's lists, such as bar_codes and lines, from which the tests read. The
 * return value alone proves little, because several records are accepted without leaving an entry.
 */
#include <gmock/gmock.h>

#include "tests/driver/core/base/support/DeviceTest.h"
#include "tests/driver/core/base/support/EscapeRecord.h"

namespace kestrun {
namespace {

// The printer's coordinates are those of the page, so that records arrive as they were sent.
class FieldEscapes : public DeviceTest {
 protected:
  // In tenths of a millimetre, 1016 is the 4 inches of the printable width. The function code list
  // names 6 alone, so that the envelopes ^5 and ^6 are treated differently below.
  FieldEscapes() {
    UseModel(R"([Model]
                Resolution=203
                Stock.Printable.X=4 in
                Stock.Default.LinerWidth=0 in
                Stock.Maximum.X=4 in
                Stock.Maximum.Y=10 in
                [Drawing]
                Line.Thickness.Anchor=Center
                Box.Thickness.Anchor=Center
                [BarCode]
                DataMatrix=true
                DataMatrix.FunctionCodes=6)");
    SetPaper(1016, 762);
    Device().StartDoc();
  }

  int32_t Send(uint32_t code, ByteView input) { return Device().Escape(code, input, {}); }
  // The origin (100, 50) is what the expected positions of records in text build on.
  bool Draw(WideView text) { return Device().ExecuteTextEscape(text, {100, 50}); }

  // The position lies at bytes 4 and 8. The last field, a word at 32, ends at byte 34, so 34 is
  // the shortest head that holds them all.
  static EscapeRecord BarCode(std::string_view data, uint16_t head_size = 96) {
    return EscapeRecord::WithText(head_size, data)
        .Dword(4, 10)
        .Dword(8, 20)
        .Dword(20, 200)
        .Dword(24, 60)
        .Word(32, 3);
  }
  static EscapeRecord Symbol(int symbology, std::string_view data) {
    return EscapeRecord::WithText(72, data)
        .Word(6, symbology)
        .Dword(8, 10)
        .Dword(12, 20)
        .Dword(16, 60)
        .Dword(20, 60);
  }
  // Needs a bar code that was stored before, since back() on an empty list is undefined.
  const FieldRecord<UTBarCodeData>& LastBarCode() { return *Device().bar_codes.back().GetRecord(); }
  const FieldRecord<UT2DBarCodeData>& LastSymbol() {
    return *Device().bar_codes_2d.back().GetRecord();
  }
};

TEST_F(FieldEscapes, AHeadOfAnyLengthLeadsToItsText) {
  // Behind a head of 34 bytes the 70 digits reach to byte 104. A reader that took 96 bytes
  // whatever the size word says would read digits as symbology or options, which must come out as
  // their defaults.
  for (const uint16_t head_size : {34, 96, 120}) {
    EXPECT_EQ(Send(11008, BarCode(std::string(70, '7'), head_size)), 1);
    EXPECT_EQ(LastBarCode().text, std::string(70, '7'));
    EXPECT_EQ(LastBarCode().head.size, 96);
    EXPECT_EQ(LastBarCode().head.symbology, BarCodeSymbology::Code128);
    EXPECT_EQ(LastBarCode().head.options, 0U);
  }
}

TEST_F(FieldEscapes, ABarCodeThatFindsNoPlaceIsNoFailure) {
  // The later Dword overwrites the 200 at byte 20. 5000 dots are far more than the 812 that 4
  // inches have at 203 dpi.
  EXPECT_EQ(Send(11008, BarCode("1").Dword(20, 5000)), 1);
  EXPECT_TRUE(Device().bar_codes.empty());
}

TEST_F(FieldEscapes, MarkersThatAreNotInForceAreDoubled) {
  // With 0x2 the marker 0xB6 stays in force and passes as it is, while 0x7F is doubled so that it
  // is read as an ordinary character.
  Send(11022, DwordRecord(0x2));
  Send(11008, BarCode("x\x7Fy\xB6z"));
  EXPECT_EQ(LastBarCode().text, "x\x7F\x7Fy\xB6z");
}

TEST_F(FieldEscapes, SerializationParametersGoToTheNextField) {
  EXPECT_EQ(Send(11036, EscapeRecord::Sized(8).Word(2, 3)), 1);
  // This record claims a head of 96 bytes but ends after its size word. It stores nothing and must
  // not use up the waiting parameters either, which is why two bar codes are counted and the first
  // one has them.
  Send(11008, WordRecord(96));
  Send(11008, BarCode("1"));
  Send(11008, BarCode("2"));
  ASSERT_EQ(Device().bar_codes.size(), 2U);
  EXPECT_EQ(Device().bar_codes[0].GetSerializationParameters()->serial_kind,
            SerialKind::Hexadecimal);
  EXPECT_FALSE(Device().bar_codes[1].GetSerializationParameters());
}

// An octal escape ends after three digits, so the 05 behind \036 is text. Only symbology 16 with
// 200 at byte 46 and ^5 at the very start is rewritten: ^6 is in the printer's list, and each of
// the other rows breaks one condition.
TEST_F(FieldEscapes, AnEnvelopeIsSpeltOutWhereThePrinterLacksItsFunctionCode) {
  const struct {
    int symbology, ecc;
    std::string data, sent;
  } cases[] = {{16, 200, "^5XYZ", "[)>\03605\035XYZ\036\004"},
               {16, 200, "^6XYZ", "^6XYZ"},
               {16, 200, "X^5", "X^5"},
               {16, 140, "^5XYZ", "^5XYZ"},
               {18, 200, "^5XYZ", "^5XYZ"}};
  for (const auto& each : cases) {
    EXPECT_EQ(Send(11009, Symbol(each.symbology, each.data).Word(46, each.ecc)), 1);
    EXPECT_EQ(LastSymbol().text, each.sent);
  }
}

// A side of 0 does not count as unequal: 0 by 18 stays unmarked, as does 8 by 18 in symbology 15.
TEST_F(FieldEscapes, ADataMatrixWithUnequalSidesIsRectangular) {
  const std::array<int, 4> cases[] = {
      {16, 8, 18, 1}, {16, 10, 10, 0}, {16, 0, 18, 0}, {15, 8, 18, 0}};
  for (const auto& [symbology, rows, columns, rectangular] : cases) {
    Send(11009, Symbol(symbology, "1").Word(54, rows).Word(56, columns));
    EXPECT_EQ(WordAt(BytesOf(LastSymbol().head), 58), rectangular) << rows << 'x' << columns;
  }
}

TEST_F(FieldEscapes, AddsTagWritesStripesAndBareTexts) {
  EXPECT_EQ(Send(12004, EscapeRecord::WithText(164, "AA").Dword(156, 1)), 1);
  // A value at byte 156 that 12004 accepts makes 12008 answer 0 and write nothing, so CC is the
  // second write.
  EXPECT_EQ(Send(12008, EscapeRecord::WithText(164, "BB").Dword(156, 1)), 0);
  EXPECT_EQ(Send(12008, EscapeRecord::WithText(164, "CC")), 1);
  ASSERT_EQ(Device().rfid_writes.size(), 2U);
  EXPECT_EQ(Device().rfid_writes[1].GetRecord()->text, "CC");

  EXPECT_EQ(Send(11061, EscapeRecord::WithText(20, "123").Word(12, 2)), 1);
  EXPECT_EQ(Device().stripes.at(0).GetRecord()->head.track, 2);

  // Each character is cut to its low byte: U+0142 becomes 0x42, which is B. The answer is 0
  // although the text is stored.
  EXPECT_EQ(Send(11038, BytesOf(TEXT("a\u0142c"))), 0);
  EXPECT_EQ(Device().texts.at(0).text, "aBc");
}

TEST_F(FieldEscapes, AShapeEndsWhereItsSizeWordSays) {
  // The word at 8 is the last within 10 bytes. What is set at 12 and 20 lies behind the end and
  // must leave the line's other fields at their defaults.
  EscapeRecord line = EscapeRecord::Sized(10).Word(2, 10).Word(4, 20).Word(6, 30).Word(8, 1);
  EXPECT_EQ(Send(11010, line.Word(12, 1).Dword(20, kColorInverse)), 1);
  EXPECT_EQ(Device().lines.at(0), (LineRecord{.x = 10, .y = 20, .length = 30, .thickness = 1}));
}

TEST_F(FieldEscapes, AShapeTooShortForItsSizeWordIsOneOfZeros) {
  for (const uint16_t size : {0, 1}) {
    const EscapeRecord bare = WordRecord(size);
    // These fields would make a visible shape, but a size below 2 does not even cover the size
    // word, so they are not read.
    const EscapeRecord followed = WordRecord(size).Word(2, 10).Word(4, 20).Word(6, 30).Word(8, 40);
    for (const uint32_t code : {11010, 11011}) {
      EXPECT_EQ(Send(code, bare), 1) << code << " of " << size;
      EXPECT_EQ(Send(code, followed), 1) << code << " of " << size;
    }
  }
  EXPECT_TRUE(Device().lines.empty());
  EXPECT_TRUE(Device().boxes.empty());
}

TEST_F(FieldEscapes, RecordsInTextAreMovedByItsOrigin) {
  // The x of -10 must be read as signed: with the origin it gives 100 - 10 = 90.
  const EscapeRecord shape = EscapeRecord::Sized(24).Word(2, -10).Word(4, 20).Word(6, 30);
  EXPECT_TRUE(Draw(BarCode("1").InText(11008)));
  EXPECT_TRUE(Draw(Symbol(18, "1").InText(11009)));
  Draw(EscapeRecord(shape).Word(8, 1).InText(11010));
  // The 1 at byte 14 makes the line a diagonal. Its end at bytes 16 and 18 is moved as well, from
  // (40, 60) to (140, 110).
  Draw(EscapeRecord(shape).Word(8, 1).Word(14, 1).Word(16, 40).Word(18, 60).InText(11010));
  Draw(EscapeRecord(shape).Word(8, 40).Word(12, 1).InText(11011));

  const auto at = [](const auto& record) { return OPoint{record.x, record.y}; };
  const LineRecord diagonal = Device().lines.at(1);
  EXPECT_EQ(at(LastBarCode().head), (OPoint{110, 70}));
  EXPECT_EQ(at(LastSymbol().head), (OPoint{110, 70}));
  EXPECT_EQ(at(Device().lines.at(0)), (OPoint{90, 70}));
  EXPECT_EQ(at(diagonal), (OPoint{90, 70}));
  EXPECT_EQ((OPoint{diagonal.end_x, diagonal.end_y}), (OPoint{140, 110}));
  EXPECT_EQ(at(Device().boxes.at(0)), (OPoint{90, 70}));
}

// An escape starts with a space, character 0177 and four more characters. The code follows as four
// hexadecimal digits, low byte first, so 002B is 0x2B00 or 11008, and then the record. True only
// says that the text was taken as an escape, not that anything was done.
TEST_F(FieldEscapes, OnlyMarkedTextsOfSixCharactersAreEscapes) {
  for (const WideView text : {TEXT(""), TEXT(" \177000"), TEXT("\177 0000"), TEXT("  000000")})
    EXPECT_FALSE(Draw(text));
  // No code, an unknown one, and records that are too short for theirs.
  for (const WideView text :
       {TEXT(" \1770000"), TEXT(" \1770000002"), TEXT(" \17700000100"), TEXT(" \1770000002B"),
        TEXT(" \1770000002B6000"), TEXT(" \1770000022B1800")}) {
    EXPECT_TRUE(Draw(text));
  }
  EXPECT_FALSE(Device().GetProgress().started);
}

TEST_F(FieldEscapes, DigitsInTextCountByTheirLowBytes) {
  // Escape 17 with 0x01AF copies: "a", U+0146 for "F", and half a pair at the end.
  EXPECT_TRUE(Draw(TEXT(" \177zzzz1100a\u0146017")));
  // The code 1100 is 0x0011, or 17, and the pairs aF and 01 give 0x01AF, or 431. The four z are
  // not read as digits.
  EXPECT_EQ(Device().GetCopies(), 0x1AFU);
}

}  // namespace
}  // namespace kestrun
