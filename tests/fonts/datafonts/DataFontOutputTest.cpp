/*
 * Sends text drawn in data fonts to a device and checks what arrives there. The fixture is itself
 * the device: it keeps escapes with a copy of their bytes, and commands as text with a prefix that
 * tells printer commands from driver commands. Its Send helper parses the one escape that it
 * expects back into a record. Other tests cover text that is drawn in pieces, joined and only then
 * sent.
 */
#include "fonts/datafonts/DataFontOutput.h"

#include <gmock/gmock.h>

#include "fonts/datafonts/DataFontDevice.h"
#include "fonts/datafonts/DataFontList.h"
#include "fonts/datafonts/DataFont_BarCode.h"
#include "fonts/datafonts/DataFont_MagStripe.h"
#include "fonts/datafonts/records/FieldRecord.h"
#include "fonts/datafonts/records/UTRFIDData.h"
#include "settings/printer/IncludedFileBudget.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Also plays the device, and keeps what it is sent.
class DataFontOutputTest : public ModelTest, public DataFontDevice {
 protected:
  PrinterModel& GetModel() const override { return printer_; }
  // The two resolutions differ, so that a size computed with the wrong one shows.
  int32_t GetResolutionX() const override { return 300; }
  int32_t GetResolutionY() const override { return 600; }
  int32_t Escape(uint32_t code, ByteView input, ByteSpan) override {
    // The input is only a view, so its bytes are copied to outlast the call.
    escapes_.emplace_back(code, Bytes(input.begin(), input.end()));
    return 1;
  }
  void AddCommandField(const OString& command) override {
    commands_.push_back("printer " + std::string(command.Narrow()));
  }
  void ExecuteDriverCommandList(const OString& commands) override {
    commands_.push_back("driver " + std::string(commands.Narrow()));
  }
  IncludedFileBudget& GetIncludedFileBudget() override { return included_files_; }

  // One of the default queue's. The list that it came from is gone.
  std::shared_ptr<DataFont> SampleFont(const OString& name) {
    DataFontList list;
    list.Load(printer_);
    for (const auto& font : list.GetFonts()) {
      // The shared pointer keeps the font alive when the local list goes.
      if (font->GetName() == name) return font;
    }
    throw std::invalid_argument("no such data font");
  }

  template <typename Head>
  FieldRecord<Head> Send(const DataFontOutput& output, uint32_t expected_code) {
    // Earlier escapes are dropped first, so that a test can send several times and still find
    // exactly one.
    escapes_.clear();
    output.Send(*this);
    EXPECT_EQ(escapes_.size(), 1U);
    EXPECT_EQ(escapes_.at(0).first, expected_code);
    // A record that does not parse throws here and so ends the test.
    return FieldRecord<Head>::Parse(escapes_.at(0).second).value();
  }

  PrinterModel& printer_ = Model();
  std::vector<std::pair<uint32_t, Bytes>> escapes_;
  std::vector<std::string> commands_;
  IncludedFileBudget included_files_;
};

TEST_F(DataFontOutputTest, ABarCodeCarriesItsPlaceAndItsSerialNumber) {
  Registry().SetString("Settings:Function Character", "~");
  DataFontOutput output(SampleFont("Code 128"), {10, 20, 0, 80, 200}, TEXT("a~I1234"));
  // A serial number may count down. The mark sets the serialized flag and the increment, and
  // leaves the variable flag at 0.
  output.MarkSerialized(-5);
  const auto [head, text] = Send<UTBarCodeData>(output, 11008);
  // Start code 232 opens set B for the letter. The tab is not in that set, so 226 switches to set
  // A before it, and 227 switches to set C, which packs the four digits in pairs.
  EXPECT_EQ(text, "\350a\342\t\3431234");
  EXPECT_EQ(std::tuple(head.x, head.y, head.height, head.width), std::tuple(10, 20, 80, 200));
  EXPECT_EQ(std::tuple(head.variable_data, head.serialized_data, head.increment),
            std::tuple(0, 1, -5));
  EXPECT_EQ(std::tuple(head.narrow_width, head.human_readable), std::tuple(2, 1));
}

TEST_F(DataFontOutputTest, EachKindOfFontHasItsOwnEscape) {
  DataFontOutput tag(SampleFont("EPC SGTIN-96"), {}, TEXT("3;0614141;812345;6789"));
  tag.MarkVariable();
  const auto [head, text] = Send<UTRFIDData>(tag, 12004);
  // The fields are packed into 96 bits, which are written as 24 hexadecimal digits. The last four,
  // 1A85, are the serial number 6789. With the closing NUL the length is 25.
  EXPECT_EQ(text, "3074257BF7194E4000001A85");
  EXPECT_EQ(std::tuple(head.data_length, head.variable_data, head.increment), std::tuple(25, 1, 1));

  // The euro sign is sent as the single byte 0x80, its place in Windows code page 1252.
  EXPECT_EQ(Send<UT2DBarCodeData>({SampleFont("QR Code"), {}, TEXT("\u20AC5")}, 11009).text,
            "\2005");
  const auto stripe = std::make_shared<DataFont_MagStripe>();
  // Nothing of this text can go on the track, yet the record is still sent, with empty text.
  EXPECT_EQ(Send<UTMagStripeData>({stripe, {}, TEXT("abc")}, 11061).text, "");
}

TEST_F(DataFontOutputTest, AMaxiCodeIsAlwaysOneInchSquare) {
  const auto font = std::make_shared<DataFont_BarCode>();
  font->SetSymbology(BarCodeSymbology::MaxiCode);
  // The 12 by 34 of the placement is ignored, because the size of a MaxiCode is fixed.
  const DataFontOutput output(font, {0, 0, 0, 12, 34}, TEXT("A"));
  UT2DBarCodeData head = Send<UT2DBarCodeData>(output, 11009).head;
  EXPECT_EQ(std::tuple(head.height, head.width), std::tuple(300, 600));
  // The output shares the font, so a rotation set after it was built still counts for the next
  // send, and a quarter turn swaps the two sizes.
  font->SetRotation(1);
  head = Send<UT2DBarCodeData>(output, 11009).head;
  EXPECT_EQ(std::tuple(head.height, head.width), std::tuple(600, 300));
}

TEST_F(DataFontOutputTest, CommandsDrawnInPiecesKeepTheirLines) {
  const auto font = std::make_shared<DataFont_Utility>(UtilityFontType::PrinterCommand);
  DataFontOutput output(font, {0, 0}, TEXT("A"));
  // B lies on the line of A and is joined directly. C has a greater y and begins a new line, which
  // D then continues.
  for (DataFontOutput piece :
       {DataFontOutput(font, {10, 0}, TEXT("B")), DataFontOutput(font, {0, 30}, TEXT("C")),
        DataFontOutput(font, {10, 30}, TEXT("D"))}) {
    EXPECT_TRUE(output.HasSameNonGraphicFont(piece));
    output.Append(piece);
    // Appending takes the text out of the piece, so this send adds no command. Otherwise B, C and
    // D would arrive twice.
    piece.Send(*this);
  }
  output.Send(*this);
  // The text of a driver command is handed over whole, and its semicolon does not divide it.
  DataFontOutput(std::make_shared<DataFont_Utility>(UtilityFontType::DriverCommand), {},
                 TEXT("X;Y"))
      .Send(*this);
  EXPECT_THAT(commands_, ElementsAre("printer AB\r\nCD", "driver X;Y"));
}

TEST_F(DataFontOutputTest, IsContinuedOnlyFurtherAlongItsLineInItsFont) {
  const auto font = std::make_shared<DataFont_BarCode>();
  // The first four neighbours lie one in each direction, in the order of the rotations. The last
  // two, the same spot and a diagonal step, continue no line at all.
  const DataFontPlacement neighbours[] = {{9, 5}, {5, 9}, {1, 5}, {5, 1}, {5, 5}, {9, 9}};
  for (uint32_t rotation = 0; rotation < 4; ++rotation) {
    const DataFontOutput output(font, {5, 5, rotation}, TEXT("1"));
    for (size_t i = 0; i < std::size(neighbours); ++i) {
      EXPECT_EQ(output.IsContinuedBy({font, neighbours[i], TEXT("2")}), i == rotation);
    }
    // An equal font is not enough: the next piece must share the very same font object.
    EXPECT_FALSE(output.IsContinuedBy(
        {std::make_shared<DataFont_BarCode>(), neighbours[rotation], TEXT("2")}));
    // A bar code is graphic, so the answer is no even for an output compared with itself.
    EXPECT_FALSE(output.HasSameNonGraphicFont(output));
  }
}

TEST_F(DataFontOutputTest, ConvertsToTheFontsCodePageOrSendsNothing) {
  const auto font = std::make_shared<DataFont_BarCode>();
  // Code page 65000 is UTF-7, which writes the accented letter in plain ASCII.
  font->ReadHeader({.flags = DataFontFlag::ExplicitCodePage, .code_page = 65000});
  EXPECT_EQ(DataFontOutput(font, {}, TEXT("\u00E9")).GetText(), "+AOk-");

  DataFontOutput blanks(font, {}, TEXT("  "));
  // Trimming leaves no text at all, and without text no escape is sent.
  blanks.TrimTrailingSpaces();
  blanks.Send(*this);
  // There is no code page 7, so the conversion fails and nothing goes out.
  font->ReadHeader({.flags = DataFontFlag::ExplicitCodePage, .code_page = 7});
  DataFontOutput(font, {}, TEXT("A")).Send(*this);
  EXPECT_THAT(escapes_, IsEmpty());
}

}  // namespace
}  // namespace kestrun
