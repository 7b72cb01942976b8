/*
 * Checks the records for linear and two-dimensional bar codes. Helpers build an application's
 * record at a fixed place, and ExpectRecords loads a model, adds the record to a new label and
 * compares the whole output, so each case stands alone. The expected strings hold blanks between
 * the parts of a record, which are taken out before the comparison. The tests go from letters and
 * widths through places and data to symbologies that give no record.
 */
#include "driver/core/dpl/records/field_barcode.h"

#include "tests/driver/core/dpl/support/DplTest.h"

namespace kestrun {
namespace {

using enum BarCodeSymbology;
using Linear = FieldRecord<UTBarCodeData>;
using Matrix = FieldRecord<UT2DBarCodeData>;

constexpr const char* kRemovesImages = "[Features]\n~Command.RemoveImage=true";
constexpr const char* kAutoEncoding = "[BarCode]\nCode128=true\nCode128.Encoding=Auto";
// A variable field whose value is 77. Where the record is written, only the two digits may appear.
const std::string kPlaceholder = "\x7F[TEMPLATE:Name(\"N\")Data(\"77\");]";

// Bars of 6 and 2 dots, half an inch high, an inch from the left and from the bottom of the label.
Linear Bars(BarCodeSymbology symbology, std::string data = "123") {
  UTBarCodeData head = {};
  head.symbology = symbology;
  // Hundredths of an inch from the top left. On a label 300 high, 200 from the top is row 100, so
  // the plain place is always 0100 0100 below.
  head.x = 100;
  head.y = 200;
  head.height = 50;
  head.wide_width = 6;
  head.narrow_width = 2;
  return Linear::Make(head, std::move(data));
}

Linear WithText(Linear record) {
  record.head.human_readable = 1;
  return record;
}

Linear WithCheckDigit(Linear record) {
  record.head.check_digit = 1;
  return record;
}

Linear WithWidths(BarCodeSymbology symbology, uint16_t wide, uint16_t narrow) {
  Linear record = Bars(symbology);
  record.head.wide_width = wide;
  record.head.narrow_width = narrow;
  return record;
}

Linear Code128Of(Code128Mode mode, std::string data, uint32_t options = 0) {
  Linear record = Bars(Code128, std::move(data));
  record.head.options = options;
  record.head.SetCode128Mode(mode);
  return record;
}

// Modules of 4 dots, 30 wide and 20 high, at the same place.
template <typename Options>
Matrix Symbol(BarCodeSymbology symbology, const Options& options, std::string data = "abc") {
  // The module width of 4 dots is written for both directions, which gives the 44 at the head of
  // most expected records.
  UT2DBarCodeData head = {};
  head.symbology = symbology;
  head.x = 100;
  head.y = 200;
  head.width = 30;
  head.height = 20;
  head.module_width = 4;
  head.SetOptions(options);
  return Matrix::Make(head, std::move(data));
}

template <typename Record>
Record Turned(Record record, uint16_t quarter_turns) {
  // Bar code records count quarter turns, unlike the tenths of a degree used for text.
  record.head.rotation = quarter_turns;
  return record;
}

template <typename Record>
struct Case {
  // A record, its expected line and further keys for the model.
  Record record;
  std::string expected;  // with blanks between its parts, and without its line end
  const char* model = "";
};

class DplBarCode : public DplTest {
 protected:
  void Add(const Linear& record) {
    // The field shares ownership of a copy, so the record of the caller may go away before the
    // fields are written.
    Dpl().CreateBarCodeField({{}, std::make_shared<Linear>(record)});
  }
  void Add(const Matrix& record) {
    Dpl().Create2DBarCodeField({{}, std::make_shared<Matrix>(record)});
  }

  template <typename Record>
  std::string Write(const Record& record, std::string_view model = "") {
    // Attributes are switched off to keep an A2 line from standing before each record. The further
    // keys follow directly, so one without a section heading belongs to [Features].
    UseDplModel("[Features]\n~Command.FormatAttribute=false\n" + std::string(model));
    BeginLabel();
    Add(record);
    return WriteFields();
  }

  template <typename Record>
  void ExpectRecords(std::initializer_list<Case<Record>> cases) {
    for (const auto& [record, expected, model] : cases) {
      std::string line = expected;
      // This takes every blank, so the data of a case must not contain one that matters.
      std::erase(line, ' ');
      // Where no record is expected there is no line end either, and the output has to be quite
      // empty.
      if (!line.empty()) line += model == kSnbc ? "<CR>" : "\n";
      EXPECT_EQ(Write(record, model), line) << expected << " " << model;
    }
  }
};

TEST_F(DplBarCode, WritesEachLinearSymbologyWithAndWithoutText) {
  struct Row {
    uint16_t symbology;
    const char* bare;
    const char* with_text;
    const char* snbc_with_text;
  };
  // The letter picks the symbology, and a capital asks for text below the bars, except for 38,
  // which keeps its small p. After it come the wide and narrow bar, three digits of height, the
  // row and the column. Text moves the bars up in the design and so the row down: Code 39 goes
  // from 100 to 90. UPC-A, row 7, needs 15 and also moves 8 to the left, 0085 0092.
  const Row rows[] = {
      {0, "a62050 0100 0100", "A62050 0090 0100", "A62050 0085 0100"},
      {1, "a62050 0100 0100", "A62050 0090 0100", "A62050 0085 0100"},
      {2, "o62050 0100 0100", "O62050 0090 0100", "O62050 0082 0100"},
      {3, "e62050 0100 0100", "E62050 0090 0100", "E62050 0082 0100"},
      {4, "i62050 0100 0100", "I62050 0090 0100", "I62050 0082 0100"},
      {5, "d62050 0100 0100", "D62050 0090 0100", "D62050 0082 0100"},
      {6, "k62050 0100 0100", "K62050 0090 0100", "K62050 0090 0100"},
      {7, "b62050 0100 0100", "B62050 0085 0092", "B62050 0085 0100"},
      {9, "f62050 0100 0100", "F62050 0090 0092", "F62050 0080 0092"},
      {10, "g62050 0100 0100", "G62050 0090 0100", "G62050 0082 0100"},
      {11, "m62050 0100 0100", "M62050 0100 0100", "M62050 0100 0100"},
      {12, "n62050 0100 0100", "N62050 0100 0100", "N62050 0100 0100"},
      {13, "p00000 0100 0100", "P00000 0100 0100", "P00050 0100 0100"},
      {20, "W1m00000 0100 0100", "W1M00000 0100 0100", "W1M00000 0100 0100"},
      {23, "v00000 0100 0100", "V00000 0100 0100", "V00000 0100 0100"},
      {24, "W1g42000 0100 0100", "W1G42000 0100 0100", "W1G42000 0100 0100"},
      {36, "t11050 0100 0100", "T11050 0090 0100", "T11050 0090 0100"},
      {38, "W1p00000 0100 0100", "W1p00000 0100 0100", "W1p00000 0100 0100"},
      {39, "k62050 0100 0100", "K62050 0100 0100", "K62050 0082 0100"},
      {41, "r62050 0100 0100", "R62050 0100 0100", "R62050 0082 0094"},
      {42, "t62050 0100 0100", "T62050 0100 0100", "T62050 0082 0100"},
  };
  // The leading 1 stands for a bar code that is not turned.
  const auto whole = [](const char* middle) { return '1' + std::string(middle) + "123"; };
  for (const Row& row : rows) {
    const Linear record = Bars(static_cast<BarCodeSymbology>(row.symbology));
    ExpectRecords<Linear>({{record, whole(row.bare)},
                           {WithText(record), whole(row.with_text)},
                           {WithText(record), whole(row.snbc_with_text), kSnbc}});
  }
}

TEST_F(DplBarCode, KnowsTheHabitsOfSingleSymbologies) {
  // A check digit shows in different ways: Interleaved 2 of 5 changes its letter from i to j,
  // while MSI adds a + behind the data. The increment of serialized data follows on a line of its
  // own, which is why that case has a line break inside.
  Linear serial_msi = WithCheckDigit(Bars(MSI));
  serial_msi.head.serialized_data = 1;
  serial_msi.head.increment = 5;
  Linear variable = Bars(Code39);
  variable.head.variable_data = 1;
  ExpectRecords<Linear>({
      {WithCheckDigit(Bars(Interleaved2of5)), "1j62050 0100 0100 123"},
      {WithText(WithCheckDigit(Bars(Interleaved2of5))), "1J62050 0090 0100 123"},
      {WithCheckDigit(Bars(MSI)), "1k62050 0100 0100 123+"},
      {serial_msi, "1k62050 0100 0100 123+\n+05"},
      {variable, "1a62050 0100 0100 123"},
      {Bars(UPCE, "01234565"), "1c62050 0100 0100 1234565"},
      {Bars(UPCE, ""), "1c62050 0100 0100"},
      {WithText(Bars(UPCE, "01234565")), "1C62050 0085 0092 1234565"},
      {WithText(Bars(UPCE, "01234565")), "1C62050 0085 0104 1234565", kSnbc},
      {Bars(EAN13), "1f62050 0080 0092 123", kSnbc},
      {Bars(Code39), "1a62050 0100 0100 123", kSnbc},
  });
}

TEST_F(DplBarCode, FitsTheBarsToThePrinter) {
  // Widths are one character each, digits and then letters, and the largest here is O for 24.
  const std::string place = "050 0100 0100 123";
  // Widths that are too large shrink together to keep their ratio: 30 and 10 become 24 and 8, and
  // 9 beside 48 becomes 4.5, rounded to 5. Under kRemovesImages Code 39 keeps 14 and 7 as E7, but
  // Code 93, EAN-8 and UPC-A write one smaller width twice: 7 gives 6, 5 gives 4 and 11 gives 8.
  // Telepen stops at 4 unless kArgox or kCitizen is in force.
  ExpectRecords<Linear>({
      {WithWidths(Code39, 30, 10), "1aO8" + place},  // 24 and 8
      {WithWidths(Code39, 9, 48), "1a5O" + place},   // 4.5 is rounded up
      {WithWidths(Code39, 65535, 65535), "1aOO" + place},
      {WithWidths(Code39, 14, 7), "1aE7" + place, kRemovesImages},
      {WithWidths(Code93, 14, 7), "1o66" + place, kRemovesImages},
      {WithWidths(EAN8, 10, 5), "1g44" + place, kRemovesImages},
      {WithWidths(UPCA, 22, 11), "1b88" + place, kRemovesImages},
      {WithWidths(Telepen, 14, 7), "1t44" + place},
      {WithWidths(Telepen, 14, 7), "1t77" + place, kArgox},
      {WithWidths(Telepen, 14, 7), "1t77" + place, kCitizen},
      {WithWidths(Telepen, 20, 10), "1t44" + place, kRemovesImages},
  });
  // At 300 dots to the inch the limits for Telepen are lower: 3 instead of 4, and 4 instead of 7
  // with the emulation.
  devmode_->dmPrintQuality = devmode_->dmYResolution = 300;
  ExpectRecords<Linear>({
      {WithWidths(Telepen, 14, 7), "1t33" + place, "[Model]\nResolution=300"},
      {WithWidths(Telepen, 14, 7), "1t44" + place,
       "~Emulation.Citizen=true\n[Model]\nResolution=300"},
  });
}

TEST_F(DplBarCode, KeepsItsNumbersWithinTheirDigits) {
  Linear record = WithText(Bars(UPCA));
  // Each number has to fit its digits, or all that follow would shift. The height stops at 999.
  // Row 300 - 295 = 5 less 15 for the text, and column 3 less 8, would both be negative and become
  // 0.
  record.head.height = 1050;
  record.head.x = 3;
  record.head.y = 295;
  EXPECT_EQ(Write(record), "1B6299900000000123\n");
  // The extreme values show that the sums for the place do not wrap round to a number inside the
  // label.
  record.head.height = -1;
  record.head.x = INT32_MIN;
  record.head.y = INT32_MAX;
  EXPECT_EQ(Write(record), "1B6200000000000123\n");
}

TEST_F(DplBarCode, TurnsAndMirrorsTheRoomForItsText) {
  const Linear record = WithText(Bars(UPCA));  // 15 below and 8 before
  // The room turns with the symbol. After one quarter turn the 15 are added to the column, 115,
  // and the 8 are taken from the row, 92; after two, both are added, 115 and 108.
  ExpectRecords<Linear>({{Turned(record, 1), "4B62050 0092 0115 123"},
                         {Turned(record, 2), "3B62050 0115 0108 123"},
                         {Turned(record, 3), "2B62050 0108 0085 123"}});
  SetPrivateFlag(PrivateFlag::Mirror);
  // Mirrored, column 100 becomes 300 and the sideways part changes its sign: 300 + 8 = 308 instead
  // of 100 - 8 = 92. The rows stay as they were.
  ExpectRecords<Linear>({{record, "1B62050 0085 0308 123"},
                         {Turned(record, 1), "4B62050 0092 0285 123"},
                         {Turned(record, 2), "3B62050 0115 0292 123"},
                         {Turned(record, 3), "2B62050 0108 0315 123"}});
}

TEST_F(DplBarCode, ChoosesTheFormOfCode128) {
  using enum Code128Mode;
  constexpr uint32_t kGs1 = UTBarCodeData::kLeadingFnc1;
  constexpr uint32_t kTrusted = UTBarCodeData::kTrustApplicationIdentifier;
  // A start byte for subset C, an FNC1, the identifier 00 and 18 digits. The last digit, 7, is
  // left out of the record with the letter q.
  const std::string sscc = "\351\34600106141411234567897";
  const std::string place = "62050 0100 0100 ";
  // One digit more than an SSCC has, and the data goes out as ordinary Code 128 with its &G. With
  // kTrusted, a leading 00 is enough for the letter q whatever the length, so 00123 becomes 0012;
  // if a placeholder ends the data, nothing is cut. With kAutoEncoding and the mode Auto, data
  // with a placeholder uses W1i, or W1J with text, and writes neither a subset nor the leading &G.
  // The fixed modes keep their subset letter, and Manual takes the data as it comes.
  ExpectRecords<Linear>({
      {Code128Of(Manual, "\350ab\34312"), "1e" + place + "B ab &D 12"},
      {Code128Of(Manual, "\347A\t\342b"), "1e" + place + "A Ai &C b"},
      {Code128Of(FixedC, "1234"), "1e" + place + "C 1234"},
      {Code128Of(Auto, "\351\3461012", kGs1), "1e" + place + "C &G 1012", kAutoEncoding},
      {Code128Of(Auto, sscc), "1q" + place + "0010614141123456789"},
      {WithText(Code128Of(Auto, sscc)), "1Q" + place + "0010614141123456789"},
      {Code128Of(Auto, sscc + "1"), "1e" + place + "C &G 001061414112345678971"},
      {Code128Of(Auto, "00123", kGs1 | kTrusted), "1q" + place + "0012"},
      {Code128Of(Auto, "001" + kPlaceholder, kGs1 | kTrusted), "1q" + place + "001 77"},
      {Code128Of(Auto, "10" + kPlaceholder + "\346", kGs1), "1W1i" + place + "10 77 &G",
       kAutoEncoding},
      {WithText(Code128Of(Auto, "a\344" + kPlaceholder)), "1W1J62050 0090 0100 a 77",
       kAutoEncoding},
      {Code128Of(Auto, "10" + kPlaceholder, kGs1), "1e" + place + "C&G 10 77"},
      {Code128Of(FixedB, "10" + kPlaceholder, kGs1), "1e" + place + "B&G 10 77", kAutoEncoding},
      {Code128Of(Manual, "10" + kPlaceholder, kGs1), "1e" + place + "10 77"},
      {Code128Of(FixedA, kPlaceholder + "\t"), "1e" + place + "A 77 i"},
  });
}

TEST_F(DplBarCode, WritesPdf417AndMicroPdf417) {
  const auto stacked = [](BarCodeSymbology symbology, uint16_t rows, uint16_t columns) {
    // The 3 is the ratio of row height to module width: 4 * 3 = 12, written as C and again as 012.
    return Symbol(symbology, PDF417Parameters{3, 0, -1, 0, rows, columns});
  };
  const std::string place = "4C012 0100 0100 ";
  // A security level of -1 is written as 2, and F becomes T for a truncated symbol. The number of
  // rows is sent only under kSnbc. MicroPDF417 gets its rows as an index into the heights that
  // exist for its columns: with two columns these begin 8, 11, 14, 17, so 17 rows are index 3. No
  // rows means the last index, A or 5, and no columns means four. Nine rows do not exist with
  // three columns and give 0.
  ExpectRecords<Matrix>({
      {stacked(PDF417, 20, 6), "1z" + place + "F 2 00 00 06 abc"},
      {stacked(PDF417, 20, 6), "1z" + place + "F 2 00 20 06 abc", kSnbc},
      {Symbol(PDF417, PDF417Parameters{3, 1, 5, 0, 0, 0}), "1z" + place + "T 5 00 00 00 abc"},
      {Symbol(PDF417, PDF417Parameters{65535, 0, 0, 0, 0, 0}), "1z4z999 0100 0100 F0000000 abc"},
      {stacked(MicroPDF417, 17, 2), "1W1z" + place + "2 3 000 abc"},
      {stacked(MicroPDF417, 0, 0), "1W1z" + place + "4 A 000 abc"},
      {stacked(MicroPDF417, 0, 1), "1W1z" + place + "1 5 000 abc"},
      {stacked(MicroPDF417, 9, 3), "1W1z" + place + "3 0 000 abc"},
      {stacked(MicroPDF417, 44, 5), "1W1z" + place + "5 0 000 abc"},
  });
}

TEST_F(DplBarCode, WritesDataMatrixMaxiCodeAndAztec) {
  // The 3 is the format, which is kept for ECC 80 but written as 0 for ECC 200 or when the choice
  // is automatic.
  const auto matrix = [](uint16_t ecc, uint8_t automatic, uint16_t rows, uint16_t columns) {
    return Symbol(DataMatrix, DataMatrixParameters{ecc, 3, automatic, 0, 0, rows, columns, 0});
  };
  const auto aztec = [](int16_t value, int16_t layers, AztecKind kind = AztecKind::BySizeValue) {
    return Symbol(Aztec, AztecParameters{value, layers, kind});
  };
  const std::string place = "44000 0100 0100 ";
  const std::string parcel = "12345\035840\0351\035more";
  // Sizes for Data Matrix go to the next even number between 10 and 144, so 11 becomes 12, 150
  // becomes 144 and 1 becomes 10, while 0 stays and leaves the choice open. MaxiCode rewrites the
  // address in mode 2 and passes the data through in mode 4. Aztec adds 100 to the layers of a
  // compact symbol and 200 to those of a full one; by size value, the layers count only if the
  // value is not positive, and then up to 4 are compact and 5 are full.
  ExpectRecords<Matrix>({
      {matrix(200, 0, 11, 150), "1W1c" + place + "200 0 012 144 abc"},
      {matrix(80, 0, 0, 26), "1W1c" + place + "080 3 000 026 abc"},
      {matrix(80, 1, 1, 0), "1W1c" + place + "080 0 010 000 abc"},
      {Symbol(MaxiCode, MaxiCodeParameters{2}, parcel),
       "1u" + place + "[)><1E>01<1D>00 123450000 <1D>840 <1D>001 <1D>more"},
      {Symbol(MaxiCode, MaxiCodeParameters{4}), "1u" + place + "abc"},
      {aztec(23, 9), "1W1f" + place + "0 023 abc"},
      {aztec(23, 3, AztecKind::Compact), "1W1f" + place + "0 103 abc"},
      {aztec(23, 5, AztecKind::Full), "1W1f" + place + "0 205 abc"},
      {aztec(23, 5, AztecKind::Rune), "1W1f" + place + "0 300 abc"},
      {aztec(0, 4), "1W1f" + place + "0 104 abc"},
      {aztec(-1, 5), "1W1f" + place + "0 205 abc"},
      {aztec(0, 0), "1W1f" + place + "0 000 abc"},
      {aztec(-1, 0), "1W1f" + place + "0 000 abc"},
  });
}

TEST_F(DplBarCode, WritesQrCodeInEachDialect) {
  // The 9 is no mask that can be asked for, so no digit is written for it; the manual symbol has
  // mask 3 and shows it in H3M.
  const QRCodeParameters automatic = {2, 'M', 9, 0, 0, 0};
  const Matrix plain = Symbol(QRCode, automatic);
  const Matrix manual = Symbol(QRCode, QRCodeParameters{1, 'H', 3, 0, 0, 1}, "^N12^AB");
  // Three forms share the data. W1D puts the model before it, kCitizen puts it into the last digit
  // of 44002 and kSnbc adds the length. That length counts the prefix too: "H3M,N12,AB" has 10
  // characters and "MA,abc" has 6. A placeholder counts with its value, so "a77" gives 6 as well.
  // Turned symbols move by their own size under kSnbc, 30 along the width and 20 along the height,
  // but Aztec stays where it was.
  ExpectRecords<Matrix>({
      {plain, "1W1D44000 0100 0100 2, MA, abc"},
      {manual, "1W1D44000 0100 0100 1, H3M, N12,AB"},
      {plain, "1v44002 0100 0100 MA, abc", kCitizen},
      {plain, "1W1D44000 0100 0100 2, MA, abc",
       "~Emulation.Citizen=true\n[Model]\n~UsesW1DQRCodeCommand=true"},
      {manual, "1v44000 0100 0100 04 1 0 0010 H3M, N12,AB", kSnbc},
      {Symbol(QRCode, automatic, "a" + kPlaceholder), "1v44000 0100 0100 04 2 0 0006 MA, a77",
       kSnbc},
      {Turned(plain, 1), "4v44000 0100 0070 04 2 0 0006 MA, abc", kSnbc},
      {Turned(plain, 2), "3v44000 0080 0070 04 2 0 0006 MA, abc", kSnbc},
      {Turned(plain, 3), "2v44000 0080 0100 04 2 0 0006 MA, abc", kSnbc},
      {Turned(Symbol(Aztec, AztecParameters{}), 2), "3W1f44000 0100 0100 0000 abc", kSnbc},
  });
}

TEST_F(DplBarCode, WritesDataBarAloneAndAsAComposite) {
  using enum DataBarType;
  const auto rss = [](DataBarType type, uint16_t height = 61) {
    // ^1 in the data becomes #, while ^3 is no marker here and stays.
    return Symbol(RSS, DataBarParameters{type, height, 6, 1, 1}, "1^12^3");
  };
  // The last two numbers are the lengths of the linear part and of the rest, counted before ^1
  // becomes #. Four bytes of "1^123^14" are "1^12", so the parts are 1#2 and 3#4.
  const auto composite = [](DataBarType type, uint16_t linear, uint16_t rest) {
    return Symbol(Composite, DataBarParameters{type, 30, 22, linear, rest}, "1^123^14");
  };
  // Both values are far too large on purpose: the width stops at 9 and the height at 51.
  Matrix coarse = rss(Limited, 32767);
  coarse.head.module_width = 12;
  const std::string head = "1W1k44000 0100 0100 ";
  // Only kArgox writes a height for these: 61 becomes 31 and 30 becomes 15. A rest of length 0
  // drops the bar between the parts, whereas a linear length past the end takes all the data and
  // leaves the bar with nothing behind it.
  ExpectRecords<Matrix>({
      {rss(Omnidirectional), head + "R100 1#2^3"},
      {rss(Truncated), head + "T100 1#2^3"},
      {rss(Stacked), head + "S100 1#2^3"},
      {rss(StackedOmnidirectional), head + "D100 1#2^3"},
      {rss(Expanded), head + "E100 06 1#2^3"},
      {rss(ExpandedStacked), head + "E100 06 1#2^3"},
      {rss(Limited), "1W1k44031 0100 0100 L100 1#2^3", kArgox},
      {coarse, "1W1k99051 0100 0100 L100 1#2^3", kArgox},
      {composite(Limited, 4, 4), head + "L100 1#2 | 3#4"},
      {composite(Expanded, 4, 0), head + "E100 00 1#23#4"},
      {composite(ExpandedStacked, 900, 4), head + "E100 04 1#23#4 |"},
      {composite(Limited, 4, 4), "1W1k44015 0100 0100 L100 1#2 | 3#4", kArgox},
  });
}

// The device keeps each marker that is not in force doubled, so that it stands for itself. What a
// rewrite counts or cuts is the application's own data, and the printer gets each marker once.
TEST_F(DplBarCode, RewritesCountTheApplicationsOwnBytes) {
  const auto in_force = [](auto record) {
    record.head.markup_flags = 0x3;
    return record;
  };
  // Without markup in force B6 arrives twice but is one byte, so the three bytes of the segment
  // are B6, ^ and ^, and the marker ^N comes right after them. Counting the doubled byte as two
  // would end the segment one byte early.
  const Matrix byte_segment =
      Symbol(QRCode, QRCodeParameters{1, 'H', 3, 0, 0, 1}, "^B0003\xB6\xB6^^^N1");
  const std::string place = "44000 0100 0100 ";
  const std::string segment = "1W1D" + place + "1, H3M, B0003<B6>^^,N1";
  ExpectRecords<Matrix>({
      {byte_segment, segment},
      {in_force(Symbol(QRCode, QRCodeParameters{1, 'H', 3, 0, 0, 1}, "^B0003\xB6^^^N1")), segment},
      {Symbol(MaxiCode, MaxiCodeParameters{2},
              "1234\x7F\x7F"
              "6789\035840\0351\035more"),
       "1u" + place + "[)><1E>01<1D>00 1234<7F>6789 <1D>840 <1D>001 <1D>more"},
      {Symbol(Composite, DataBarParameters{DataBarType::Limited, 30, 22, 4, 4},
              "\x7F\x7F"
              "1234567"),
       "1W1k" + place + "L100 <7F>123 | 4567"},
  });
  // Seen as single bytes the data has eight characters, so the 7F is the one that is dropped and
  // the digits stay whole.
  ExpectRecords<Linear>({{Bars(UPCE,
                               "\x7F\x7F"
                               "1234565"),
                          "1c62050 0100 0100 1234565"}});
}

TEST_F(DplBarCode, WritesNothingForWhatDplDoesNotHave) {
  const DataBarParameters unknown_type = {static_cast<DataBarType>(7), 0, 0, 0, 0};
  // The CR in the first case matters: no T00 may be left behind for a record that is not written.
  // Symbologies sent through the wrong kind of record, such as QRCode as a linear code or Code128
  // as a matrix, give nothing either.
  ExpectRecords<Linear>({{Bars(RoyalMail, "a\rb"), ""},
                         {Bars(QRCode), ""},
                         {Bars(static_cast<BarCodeSymbology>(65535)), ""}});
  ExpectRecords<Matrix>({{Symbol(RSS, unknown_type), ""},
                         {Symbol(Composite, unknown_type), ""},
                         {Symbol(MicroQRCode, QRCodeParameters{}), ""},
                         {Symbol(Code128, QRCodeParameters{}), ""}});
}

TEST_F(DplBarCode, EndsDataThatHoldsACarriageReturnWithANul) {
  // A CR would otherwise end the record after the a. T00 announces the NUL as the end of the data,
  // and it replaces the usual line end.
  EXPECT_EQ(Write(Symbol(MaxiCode, MaxiCodeParameters{4}, "a\rb")),
            "T00\n1u4400001000100a<CR>b<00>");
}

TEST_F(DplBarCode, CountsItsNominalLengthIntoAStoredFormat) {
  UseDplModel();
  BeginLabel();
  Add(Bars(UPCE, "01234565"));
  Add(Symbol(PDF417, PDF417Parameters{}));
  Add(Symbol(DataMatrix, DataMatrixParameters{}));
  Add(Bars(RoyalMail));
  // Capture starts after the fields were added, so just what writing them produces is counted.
  Writer().BeginCapture();
  Dpl().WriteFields(WritePass::Records, CardSide::Front);
  // The pairs are a fixed length and the length of the data: 7 digits for UPC-E, whose first digit
  // is dropped, and 3 for each "abc". The Royal Mail code writes no record and has no pair.
  EXPECT_EQ(Writer().GetCapturedSize(), 81u + (20 + 7) + (24 + 3) + (27 + 3));
}

}  // namespace
}  // namespace kestrun
