// From text in a data font, or an application's record, to the printer's record.
#include "fonts/datafonts/records/FieldRecord.h"
#include "fonts/datafonts/records/UT2DBarCodeData.h"
#include "fonts/datafonts/records/UTBarCodeData.h"
#include "standin/registry/RegistryControls.h"
#include "standin/spooler/SpoolerControls.h"
#include "tests/gdi/support/DriverTest.h"

namespace kestrun {
namespace {

using BarCodes = DriverTest;

// The baseline starts 1 inch from the left and 4 inches above the bottom of the label.
TEST_F(BarCodes, TextInADataFontBecomesItsSymbology) {
  // At 203 dots to the inch, a baseline at 406 makes the row 400 hundredths. QR Code and Data
  // Matrix keep 0400, while the three linear fonts, whose upper-case letter asks for readable
  // text, get 0390. In the Code 128 row, B starts set B for ab and &D changes to set C for the
  // four digits.
  struct Row {
    const char* font;
    const char* text;
    const char* record;
  };
  const Row rows[] = {
      {R"("Sample-Code 128" 203)", "ab1234", "1E4210003900100Bab&D1234"},
      {R"("Sample-Code 39" 203)", "AB-12", "1A6210003900100AB-12"},
      {R"("Sample-EAN-13" 203)", "400638133393", "1F6310003900088400638133393"},
      {R"("Sample-QR Code" 23)", "Hello", "1W1D44000040001002,MA,Hello"},
      {R"("Sample-Data Matrix" 23)", "Hello", "1W1c44000040001002000000000Hello"},
  };
  for (const auto& [font, text, record] : rows) {
    const JobResult job = PlayPage("font " + std::string(font) + "\ntext 203 406 \"" + text + '"');
    EXPECT_TRUE(job.succeeded) << job.messages;
    EXPECT_EQ(Records(job.stream), Lines{record}) << font;
  }
}

// Every symbology that DPL prints, as an application's record. Each lies an inch from the left and
// from the top and is 204 dots high, so that its bars end 2 inches down: the row is 400 hundredths
// above the label's end and the column 100. Bars are 6 and 2 dots, modules 4.
TEST_F(BarCodes, EachSymbologysRecordBecomesItsDplRecord) {
  // Bars of 6 and 2 dots give the 62 in 1a62100, and 204 dots of height give its 100 hundredths. A
  // record's letter is upper-case when text is 1 and lower-case when it is 0, as symbology 20
  // shows with the same data: M and m.
  const auto linear = [](int symbology, std::string data, uint16_t text = 0, uint16_t check = 0) {
    UTBarCodeData head = {};
    head.symbology = static_cast<BarCodeSymbology>(symbology);
    head.x = head.y = 203;
    head.width = 406;
    head.height = 204;
    head.wide_width = 6;
    head.narrow_width = 2;
    head.human_readable = text;
    head.check_digit = check;
    return FieldRecord<UTBarCodeData>::Make(head, std::move(data)).ToBytes();
  };
  // The options are generic because each symbology puts a parameter type of its own in the head. A
  // module of 4 dots gives the 44 in 1W1D44000. PDF417 adds a row height of three modules, hence
  // 4C012, where C is 12.
  const auto matrix = [](int symbology, const auto& options, std::string data) {
    UT2DBarCodeData head = {};
    head.symbology = static_cast<BarCodeSymbology>(symbology);
    head.x = head.y = 203;
    head.width = 406;
    head.height = 204;
    head.module_width = 4;
    head.SetOptions(options);
    return FieldRecord<UT2DBarCodeData>::Make(head, std::move(data)).ToBytes();
  };
  // Octal escapes end after three digits, so "\34312" is one byte and then 12, where a hex escape
  // would swallow the digits. Values are fitted to the symbology on the way: Data Matrix sizes 11
  // and 150 become 012 and 144, and the MaxiCode postcode 12345 is filled up to 123450000. For QR
  // Code a third option of 9 sends no digit but 3 does, as in H3M, and a last option of 1 turns A
  // into M.
  const struct {
    uint32_t code;
    Bytes record;
    const char* sent;  // with blanks between its parts
  } rows[] = {
      {11008, linear(0, "AB-12"), "1a62100 0400 0100 AB-12"},
      {11008, linear(1, "AB-12", 1), "1A62100 0390 0100 AB-12"},
      {11008, linear(2, "AB12"), "1o62100 0400 0100 AB12"},
      {11008, linear(3, "\350ab\34312"), "1e62100 0400 0100 B ab&D12"},
      {11008, linear(4, "A1234B"), "1i62100 0400 0100 A1234B"},
      {11008, linear(5, "1234"), "1d62100 0400 0100 1234"},
      {11008, linear(5, "1234", 1, 1), "1J62100 0390 0100 1234"},
      {11008, linear(6, "1234", 0, 1), "1k62100 0400 0100 1234+"},
      {11008, linear(7, "01234567890", 1), "1B62100 0385 0092 01234567890"},
      {11008, linear(8, "01234565"), "1c62100 0400 0100 1234565"},
      {11008, linear(9, "400638133393", 1), "1F62100 0390 0092 400638133393"},
      {11008, linear(10, "1234567"), "1g62100 0400 0100 1234567"},
      {11008, linear(11, "12", 1), "1M62100 0400 0100 12"},
      {11008, linear(12, "12345"), "1n62100 0400 0100 12345"},
      {11008, linear(13, "12345"), "1p00000 0400 0100 12345"},
      {11008, linear(20, "1139"), "1W1m00000 0400 0100 1139"},
      {11008, linear(20, "1139", 1), "1W1M00000 0400 0100 1139"},
      {11008, linear(23, "A"), "1v00000 0400 0100 A"},
      {11008, linear(24, "123-45", 1), "1W1G42000 0400 0100 123-45"},
      {11008, linear(36, "AB12", 1), "1T11100 0390 0100 AB12"},
      {11008, linear(38, "0123"), "1W1p00000 0400 0100 0123"},
      {11008, linear(39, "1234"), "1k62100 0400 0100 1234"},
      {11008, linear(41, "1234"), "1r62100 0400 0100 1234"},
      {11008, linear(42, "1234"), "1t62100 0400 0100 1234"},
      {11009, matrix(15, PDF417Parameters{3, 0, -1, 0, 0, 5}, "pdf"),
       "1z4C012 0400 0100 F2 00 00 05 pdf"},
      {11009, matrix(16, DataMatrixParameters{200, 3, 0, 0, 0, 11, 150, 0}, "dm"),
       "1W1c44000 0400 0100 200 0 012 144 dm"},
      {11009, matrix(17, MaxiCodeParameters{2}, "12345\035840\035001\035msg"),
       "1u44000 0400 0100 [)><1E>01<1D>00 123450000 <1D>840<1D>001<1D>msg"},
      {11009, matrix(18, QRCodeParameters{2, 'M', 9, 0, 0, 0}, "qr"),
       "1W1D44000 0400 0100 2, MA, qr"},
      {11009, matrix(18, QRCodeParameters{1, 'H', 3, 0, 0, 1}, "^N12^A3"),
       "1W1D44000 0400 0100 1, H3M, N12,A3"},
      {11009, matrix(28, PDF417Parameters{3, 0, 0, 0, 0, 2}, "micro"),
       "1W1z4C012 0400 0100 2 6 000 micro"},
      {11009, matrix(29, AztecParameters{0, 3, AztecKind::Compact}, "az"),
       "1W1f44000 0400 0100 0 103 az"},
      {11009, matrix(31, DataBarParameters{DataBarType::Expanded, 61, 6, 0, 0}, "^101^12"),
       "1W1k44000 0400 0100 E100 06 #01#2"},
      {11009, matrix(32, DataBarParameters{DataBarType::Limited, 61, 0, 4, 4}, "1^123^14"),
       "1W1k44000 0400 0100 L100 1#2|3#4"},
  };
  // All rows share one page, so the records must also come out in the order of their escapes.
  std::string drawing;
  Lines expected;
  for (const auto& [code, record, sent] : rows) {
    drawing.append("escape " + std::to_string(code) + ' ')
        .append(OString::FromHex(record).Narrow())
        .append("\n");
    expected.push_back(sent);
    // Blanks go from the whole expectation, so no row may have data with a blank in it.
    std::erase(expected.back(), ' ');
  }
  const JobResult job = PlayPage(drawing);
  EXPECT_TRUE(job.succeeded) << job.messages;
  EXPECT_EQ(Records(job.stream), expected);
}

// The printer's record counts from the bottom left instead. A top at 203 dots and a height of 204
// end 407 dots down, 4 inches above the label's end, hence row 0400.
TEST_F(BarCodes, AnEscapesRecordIsPlacedByItsTopLeftCorner) {
  UT2DBarCodeData head = {};
  head.symbology = BarCodeSymbology::PDF417;
  head.x = head.y = 203;
  head.width = 406;
  head.height = 204;
  head.module_width = 2;
  // The third option of 4 is sent as F4, where the -1 in the table above comes out as F2.
  head.SetOptions(PDF417Parameters{3, 0, 4, 0, 0, 5});
  const Bytes record = FieldRecord<UT2DBarCodeData>::Make(head, "Manifest").ToBytes();
  const JobResult job =
      PlayPage(std::string("escape 11009 ").append(OString::FromHex(record).Narrow()));
  EXPECT_EQ(Records(job.stream), Lines{"1z2600604000100F4000005Manifest"}) << job.messages;
}

// A stored font that leaves the code sets to the text: set C has FNC1, but neither FNC2 nor FNC3.
TEST_F(BarCodes, AManualCode128FontKeepsToTheSetsThatTheTextChooses) {
  // Stores a copy of the Code 128 font under a new name with one byte changed, then prints with
  // the copy.
  constexpr size_t kCodeSetMode = 72 + 92;
  const std::u16string fonts = standin::PrinterDataKey() + u"\\Data Fonts\\";
  std::optional<standin::RegistryValue> font =
      standin::GetRegistryValue(fonts + u"Code 128", u"Data");
  ASSERT_TRUE(font && font->data.size() > kCodeSetMode);
  font->data[kCodeSetMode] = 0;
  standin::SetRegistryValue(fonts + u"Manual 128", u"Name",
                            standin::RegistryValue::String(u"Manual 128"));
  standin::SetRegistryValue(fonts + u"Manual 128", u"Data", *font);

  // ^b and ^c choose the starting set, and ^1 to ^3 ask for FNC1 to FNC3. In set C "^c12^234"
  // loses its FNC2 and leaves C1234, while "^c12^134" keeps FNC1 as &G. Set B sends FNC2 as &B and
  // FNC3 as &A.
  const struct {
    const char* text;
    const char* data;
  } rows[] = {
      {"^c12^234", "C1234"},   {"^c12^334", "C1234"},   {"^c12^134", "C12&G34"},
      {"^b12^234", "B12&B34"}, {"^b12^334", "B12&A34"},
  };
  for (const auto& [text, data] : rows) {
    const JobResult job =
        PlayPage("font \"Sample-Manual 128\" 203\ntext 203 406 \"" + std::string(text) + '"');
    EXPECT_EQ(Records(job.stream), Lines{"1E4210003900100" + std::string(data)}) << text;
  }
}

// A byte segment of manual QR Code data holds the application's bytes, whichever markers are in
// force: here a pilcrow and two carets.
TEST_F(BarCodes, AQrByteSegmentCountsTheApplicationsBytes) {
  UT2DBarCodeData head = {};
  head.symbology = BarCodeSymbology::QRCode;
  head.x = head.y = head.width = head.height = 100;
  head.module_width = 3;
  head.SetOptions(QRCodeParameters{2, 'M', 9, 'A', 0, 1});
  // B0003 announces three bytes, which are the pilcrow and the next two carets. The third caret
  // then ends the segment and comes out as the comma before N1.
  const Bytes record = FieldRecord<UT2DBarCodeData>::Make(head, "^B0003\xB6^^^N1").ToBytes();
  const std::string escape = "escape 11009 " + std::string(OString::FromHex(record).Narrow());
  // The first pass runs without the marker escape and the second after it; both must send the same
  // data.
  for (const std::string markers : {"", "escape 11022 03000000\n"}) {
    const JobResult job = PlayPage(markers + escape);
    const Lines records = Records(job.stream);
    // Any other count stops the test, because the next check reads the first record.
    ASSERT_EQ(records.size(), 1U) << markers << job.stream;
    EXPECT_TRUE(records[0].ends_with("2,MM,B0003<B6>^^,N1")) << markers << records[0];
  }
}

}  // namespace
}  // namespace kestrun
