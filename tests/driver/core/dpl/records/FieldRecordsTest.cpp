/*
 * Checks the records for text, boxes and lines character by character, and the conversion of clock
 * formats. A test creates a field through Dpl(), and TakeRecords writes it into a fresh label,
 * returns its lines and drops it again. Places are in hundredths of an inch from the lower left of
 * a label 400 wide and 300 high, and they are clamped where they fall outside. Rows of a table
 * share one label, so what was sent for one row can change what the next one needs.
 */
#include "driver/core/dpl/records/ClockFormatConverter.h"
#include "tests/driver/core/dpl/support/DplTest.h"

namespace kestrun {
namespace {

class DplRecords : public DplTest {
 protected:
  // An edit of the default text and the lines expected for it, with a blank shown after each line.
  struct TextCase {
    void (*edit)(TextOutRecord&);
    const char* lines;
  };

  // What a label has for the page's fields, which are then dropped.
  std::string TakeRecords() {
    // The start of the label and its format commands are written first and thrown away, so the
    // lines returned belong to the fields alone.
    Writer().WriteLabelStart();
    Writer().WriteFormatCommands({}, {1, 1}, false, true);
    TakeOutput();
    Dpl().WriteFields(WritePass::Records, CardSide::Front);
    // The fields must go, or the next row would print them again.
    Dpl().GetCurrentFieldList().DeleteAll();
    return TakeLines();
  }

  // The label begins once for the whole table. The order of the rows therefore matters where a
  // command stays in force.
  void ExpectTexts(std::string_view keys, std::initializer_list<TextCase> cases) {
    UseDplModel(keys);
    BeginLabel();
    for (const TextCase& row : cases) {
      TextOutRecord text = MakeText("HI");
      row.edit(text);
      Dpl().CreateTextField(text);
      EXPECT_EQ(TakeRecords(), row.lines);
    }
  }
};

using Text = TextOutRecord;

void MakeScalable(Text& text) {
  text.font_selection = "911S00";
  text.scalable = true;
  // Sizes are points times 256, so this one is written as P012.
  text.em_size = 12 * 256;
}

void Name(Text& text, const char* id, uint16_t rotation = 0) {
  text.named_font = true;
  text.font_id = id;
  // The location shows in the record only under the BPLA emulation, where S50 is sent as D50.
  text.font_location = 'D';
  text.rotation = rotation;
}

void Turn(Text& text, const char* font, uint16_t rotation) {
  text.font_selection = font;
  // Tenths of a degree: 900, 1800 and 2700 make a record begin with 4, 3 and 2.
  text.rotation = rotation;
}

void Serialize(Text& text, int32_t increment, uint16_t kind) {
  text.serialized = true;
  // The amount follows a sign and a 0, so -1 is written as -01 and 12 as >012. The kind picks the
  // sign: 2 gives >, 3 gives ) for a negative amount, and 1 writes nothing.
  text.serial_increment = increment;
  text.serialization = std::make_shared<UTSerializationParameters>(
      UTSerializationParameters{4, static_cast<SerialKind>(kind)});
}

// clang-format off
TEST_F(DplRecords, PlacesTextByTheBottomOfItsCells) {
  // The two rows at 30 degrees belong together: FA+ goes out with the first and is still in force
  // for the second. Starts outside the label, even at the limits of int32_t, end up in row and
  // column 0.
  ExpectTexts("", {
      {[](Text& t) { t.rotation = 900; }, "A2 421100002020051HI "},
      {[](Text& t) { t.rotation = 1800; }, "A2 321100002030050HI "},
      {[](Text& t) { t.rotation = 2700; }, "A2 221100002020048HI "},
      {[](Text& t) { t.start = {-50, 700}; }, "A2 121100000000000HI "},
      {[](Text& t) { t.start = {INT32_MIN, INT32_MAX}; }, "A2 121100000000000HI "},
      {[](Text& t) { t.rotation = 300; }, "FA+ A2 121100002000050HI "},
      {[](Text& t) { t.rotation = 300; }, "A2 121100002000050HI "},
  });
  SetPrivateFlag(PrivateFlag::Mirror);
  // The column is counted from the other edge: 400 - 50 = 350.
  ExpectTexts("", {{[](Text&) {}, "A2 121100002000350HI "}});
}

TEST_F(DplRecords, CorrectsThePlacesOfBplaFonts) {
  // The corrections depend on font and turn. At 180 degrees font 3 moves down to row 197, while
  // font 9 with 002 moves up to row 205.
  ExpectTexts("[Features]\n~Emulation.SNBC_BPLA=true", {
      {[](Text&) {}, "A2<CR>121100002020050HI<CR>"},
      {[](Text& t) { Turn(t, "911002", 0); }, "A2<CR>191100202040050HI<CR>"},
      {[](Text& t) { Turn(t, "911002", 900); }, "A2<CR>491100202020049HI<CR>"},
      {[](Text& t) { Turn(t, "911002", 1800); }, "A2<CR>391100202050050HI<CR>"},
      {[](Text& t) { Turn(t, "211000", 2700); }, "A2<CR>221100002020052HI<CR>"},
      {[](Text& t) { Turn(t, "311000", 1800); }, "A2<CR>331100001970050HI<CR>"},
      {[](Text& t) { Turn(t, "611000", 2700); }, "A2<CR>261100002020055HI<CR>"},
      {[](Text& t) { Turn(t, "711000", 2700); }, "A2<CR>271100002020050HI<CR>"},
      {[](Text& t) { Name(t, "S50"); }, "A2<CR>1911D5002020050HI<CR>"},
  });
  // The start stays at the same dot, so at 300 dots to the inch the column drops from 50 to about
  // 34. From there the correction grows with the size of the font, from 34 through 35 to 36.
  devmode_->dmPrintQuality = devmode_->dmYResolution = 300;
  ExpectTexts("[Features]\n~Emulation.SNBC_BPLA=true\n[Model]\nResolution=300", {
      {[](Text& t) { t.rotation = 2700; t.em_size = 6 * 256; }, "A2<CR>221100002340034HI<CR>"},
      {[](Text& t) { t.rotation = 2700; t.em_size = 7 * 256; }, "A2<CR>221100002340035HI<CR>"},
      {[](Text& t) { t.rotation = 2700; t.em_size = 22 * 256; }, "A2<CR>221100002340036HI<CR>"},
  });
}

TEST_F(DplRecords, ChoosesEachKindOfFont) {
  // Scales are single digits that go on with letters, so 12 is C. A named font may list two ids,
  // the second for text turned by 90 degrees: "100,101" prints with 100 upright and with 101
  // turned. An empty font name or selection writes no record at all. At 45 degrees the angle moves
  // into the data as <FR+45>.
  ExpectTexts("", {
      {[](Text& t) { t.horizontal_scale = 3; t.vertical_scale = 12; }, "A2 123C00002000050HI "},
      {[](Text& t) { t.font_selection = "911A12"; }, "A2 1911A1202000050HI "},
      {[](Text& t) { t.font_selection = "911uk1"; }, "A2 1911uk102000050HI<00> "},
      {[](Text& t) { t.font_selection = "KB1"; }, "A2 1<ESC>1100002000050KB1<ESC>KHI "},
      {[](Text& t) { t.font_selection = "KC1"; }, "A2 1<ESC>1100002000050KC1HI "},
      {[](Text& t) { t.font_selection = ""; }, ""},
      {[](Text& t) { Name(t, "100,101"); }, "A2 191110002000050HI "},
      {[](Text& t) { Name(t, "100,101", 900); }, "A2 491110102020051HI "},
      {[](Text& t) { Name(t, "S50", 900); }, "A2 4911S5002020051HI "},
      {[](Text& t) { Name(t, ""); }, ""},
      {[](Text& t) { MakeScalable(t); t.x_scale_factor /= 2; }, "A2 1911S0002020050P012P006HI "},
      {[](Text& t) { MakeScalable(t); t.rotation = 450; },
       "FA+ A2 1911S0002020050P012P012\\<FR+45>HI "},
  });
  // With images removable but files not, 911a12 is not sent as such: the record has font 9 with
  // 004 and the scales 2 and 4.
  ExpectTexts("[Features]\n~Command.DeleteFile=false\n~Command.RemoveImage=true", {
      {[](Text& t) { t.font_selection = "911a12"; t.vertical_scale = 3; }, "A2 192400402000050HI "},
  });
  // Here the first id is kept for turned text too, 100 instead of 101.
  ExpectTexts("[Features]\n~Emulation.ArgoxPPLA=true", {
      {[](Text& t) { Name(t, "100,101", 900); }, "A2 491110002020051HI "},
  });
}

TEST_F(DplRecords, SizesScalableTextForTheJobsResolution) {
  // The column follows the resolution, 101 dots being 17 hundredths at 600 and 67 at 150. The size
  // stays at 12 points at 600 but is halved to 6 at 150.
  devmode_->dmPrintQuality = devmode_->dmYResolution = 600;
  ExpectTexts("[Model]\nResolution=300,600", {{MakeScalable, "A2 1911S0002670017P012P012HI "}});
  devmode_->dmPrintQuality = devmode_->dmYResolution = 150;
  ExpectTexts("[Model]\nResolution=300,150", {{MakeScalable, "A2 1911S0001670067P006P006HI "}});
}

TEST_F(DplRecords, WritesEachKindOfDataOnce) {
  // A CR inside the text would end the record early, so T00 goes first and the data ends with a
  // NUL instead. With UUC the UTF-8 text becomes UTF-16 in hex: A and é are 0041 and 00E9.
  // Placeholders leave just their value behind, so "No", "123" and "." join into No123.
  ExpectTexts("", {
      {[](Text& t) { t.white = t.printer_bold = true; t.encoding_select = "SW1"; },
       "ySW1 FB+ A1 121100002000050HI "},
      {[](Text& t) { t.text = "A\rB"; }, "T00 A2 121100002000050A<CR>B<00>"},
      {[](Text& t) { Name(t, "S50"); t.encoding_select = "UUC"; t.text = "A\xC3\xA9"; },
       "yUUC A2 1911u5002000050004100E9 "},
      {[](Text& t) { t.variable = true; }, "A2 121100002000050HI "},
      {[](Text& t) { t.serialized = true; t.serial_increment = -1; }, "A2 121100002000050HI -01 "},
      {[](Text& t) { Serialize(t, 12, 2); }, "A2 121100002000050HI >012 "},
      {[](Text& t) { Serialize(t, -2, 3); }, "A2 121100002000050HI )02 "},
      {[](Text& t) { Serialize(t, 1, 1); }, "A2 121100002000050HI  "},
      {[](Text& t) { t.text = "No\x7F[TEMPLATE:Name(\"N\")Data(\"123\");]."; },
       "A2 121100002000050No123. "},
      {[](Text& t) { t.text = "On\x7F[Clock:Format(\"%d.%m\");]!"; },
       "A2 121100002000050On<STX>TPQ.EF<STX>! "},
  });
}
// clang-format on

TEST_F(DplRecords, TurnsClockFormatsIntoThePrintersCodes) {
  // Plain conversion wraps the whole text in one pair of STX, while the enhanced form wraps just
  // the runs of codes and leaves "at " and " h" outside. Under snbc the codes are small letters
  // and no STX closes them. %z, %% and a format cut off at its end add nothing, and "x%#"
  // therefore gets no STX either.
  const struct {
    ClockFormatConverter converter;
    const char* format;
    const char* text;
  } cases[] = {
      {{}, "%A%a%B%b%d%H%I%j", "<STX>TBCDBCDGHIJKLMNOGHIPQVWXYdef<STX>"},
      {{}, "%M%m%p%S%w%Y%y%#d%z%%", "<STX>TZaEFbcghARSTUTUPQ<STX>"},
      {{}, "%d-%", "<STX>TPQ-<STX>"},
      {{.snbc = true}, "%H:%I", "<STX>Tvw:xy"},
      {{.enhanced = true}, "at %H%M h", "at <STX>TVWZa<STX> h"},
      {{.enhanced = true}, "%d/%m", "<STX>TPQ<STX>/<STX>TEF<STX>"},
      {{.enhanced = true}, "x%#", "x"},
  };
  for (const auto& row : cases) EXPECT_EQ(Readable(row.converter.Convert(row.format)), row.text);
}

TEST_F(DplRecords, WritesBoxesAndLines) {
  // Three digits hold up to 999, so a width of 1000 changes B to b with four digits for each
  // number. Row 50 is 300 - 250. Fill and radius leave no trace in the record, and the inverse
  // colour turns A2 into A1.
  const std::pair<BoxRecord, const char*> boxes[] = {
      {{.x = 5, .y = 250, .width = 999, .height = 40, .fill = 1, .radius = 9},
       "A2 1X1100000500005B999040001001 "},
      {{.x = -5, .y = 301, .width = 1000, .height = 40, .thickness = 3, .color = kColorInverse},
       "A1 1X1100000000000b1000004000030003 "},
  };
  const std::pair<LineRecord, const char*> lines[] = {
      {{.x = 5, .y = 250, .length = 1000}, "A2 1X1100000500005l10000001 "},
      {{.x = 5, .y = 250, .length = 70, .thickness = 4, .vertical = 1, .color = kColorInverse},
       "A1 1X1100000500005L004070 "},
      // The first corner would lie in column -3.
      {{.x = 0, .y = 200, .thickness = 10, .diagonal = 1, .end_x = 100, .end_y = 100},
       "A2 1X1100101030000P0010001009700030197010302030097 "},
  };
  UseDplModel();
  BeginLabel();
  for (const auto& [box, record] : boxes) {
    Dpl().CreateBoxField(box);
    EXPECT_EQ(TakeRecords(), record);
  }
  for (const auto& [line, record] : lines) {
    Dpl().CreateLineField(line);
    EXPECT_EQ(TakeRecords(), record);
  }
}

// The left edge of a mirrored shape is its former right edge, so the extent is subtracted as well:
// 400 - 10 - 90 = 300 for the box and 400 - 10 - 4 = 386 for the line of thickness 4.
TEST_F(DplRecords, MirrorsShapesByTheirFarEdge) {
  UseDplModel();
  SetPrivateFlag(PrivateFlag::Mirror);
  BeginLabel();
  Dpl().CreateBoxField({.x = 10, .y = 250, .width = 90, .height = 40, .thickness = 1});
  Dpl().CreateLineField({.x = 10, .y = 250, .length = 70, .thickness = 4, .vertical = 1});
  Dpl().CreateLineField(
      {.x = 99, .y = 200, .thickness = 10, .diagonal = 1, .end_x = 199, .end_y = 100});
  EXPECT_EQ(TakeRecords(),
            "A2 1X1100000500300B090040001001 1X1100000500386L004070 "
            "1X1100100970297P0010001010303030203020301970197 ");
}

}  // namespace
}  // namespace kestrun
