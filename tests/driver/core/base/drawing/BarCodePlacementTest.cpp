/*
 * Draws bar codes on a device that records them, then compares what was stored with what was
 * drawn. Hold wraps a record's head and text, At fills in a place, and TakePlace reads the newest
 * record and empties the list, so that no case sees the record of another. Add draws at a fixed
 * place and returns the stored record, whose text, symbology and flags the later tests check.
 */
#include <array>

#include "tests/driver/core/base/support/DrawingTest.h"

namespace kestrun {
namespace {

constexpr char kRelative[] = "BarCode.Anchor=Bottom/Left\nBarCode.Anchor.Relative=true";

template <typename Head>
FieldRecordHolder<Head> Hold(Head head, std::string text = "1") {
  return {nullptr, std::make_shared<FieldRecord<Head>>(FieldRecord<Head>::Make(head, text))};
}

class BarCodePlacement : public DrawingTest {
 protected:
  using Place = std::array<int32_t, 5>;  // x, y, width, height, quarter turns
  // No case places a symbol at all zeros, so this value can stand for an empty list.
  static constexpr Place kRefused = {};

  template <typename Head>
  static FieldRecordHolder<Head> At(Place place) {
    Head head = {};
    head.x = place[0];
    head.y = place[1];
    head.width = place[2];
    head.height = place[3];
    head.rotation = static_cast<uint16_t>(place[4]);
    return Hold(head);
  }

  template <typename Holders>
  static Place TakePlace(Holders& holders) {
    if (holders.empty()) return kRefused;
    const auto head = std::exchange(holders, {}).back().GetRecord()->head;
    return {head.x, head.y, head.width, head.height, head.rotation};
  }

  // The start and stop characters go in as lower case, so that a test can see the device raise
  // them.
  FieldRecord<UTBarCodeData> Add(BarCodeSymbology symbology, std::string text) {
    UTBarCodeData head = At<UTBarCodeData>({10, 10, 100, 50, 0}).GetRecord()->head;
    head.symbology = symbology;
    head.start_character = 'a';
    head.stop_character = 'd';
    Device().AddBarCode(Hold(head, text));
    return *Device().bar_codes.at(Device().bar_codes.size() - 1).GetRecord();
  }
};

// With Bottom/Left, an unturned symbol 80 high at y 50 is placed by its last row: 50 + 80 - 1 =
// 129. Without a model setting, 200 dots from x 700 end 88 past the page's 812 and are moved back
// to 612, but from 720 they end 108 past it and nothing is stored. 65586 is 65536 + 50 and would
// pass for 50 if cut to 16 bits too early.
TEST_F(BarCodePlacement, TurnsMovesOrRefusesTheWholeSymbol) {
  const struct {
    const char* model;
    uint32_t orientation;
    Place drawn, placed;
  } cases[] = {
      {kRelative, 0, {100, 50, 200, 80, 0}, {100, 129, 200, 80, 0}},
      {kRelative, 0, {100, 50, 200, 80, 1}, {179, 250, 200, 80, 1}},
      {kRelative, 0, {100, 50, 200, 80, 2}, {300, 51, 200, 80, 2}},
      {kRelative, 0, {100, 50, 200, 80, 3}, {101, 50, 200, 80, 3}},
      {kRelative, 1, {100, 50, 200, 80, 0}, {129, 508, 200, 80, 1}},
      {kRelative, 1, {100, 50, 200, 80, 3}, {50, 507, 200, 80, 0}},
      {"BarCode.Anchor=Top/Right", 0, {100, 50, 200, 80, 1}, {179, 51, 200, 80, 1}},
      {"", 0, {700, -30, 200, 80, 0}, {612, 0, 200, 80, 0}},
      {"", 0, {720, 50, 200, 80, 0}, kRefused},
      {"", 0, {0, 50, 813, 80, 0}, kRefused},
      {"", 0, {100, 65586, 200, 80, 0}, kRefused},
      {"", 1, {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, 2}, kRefused},
      {"Transform.MapResolution=100\n[Model]\nStock.Tracking=Right",
       0,
       {183, 203, 406, 61, 0},
       {100, 100, 200, 30, 0}},
  };
  for (const auto& [model, orientation, drawn, placed] : cases) {
    RecordingDevice& device = Open(model, orientation);
    device.AddBarCode(At<UTBarCodeData>(drawn));
    device.Add2DBarCode(At<UT2DBarCodeData>(drawn));
    EXPECT_EQ(TakePlace(device.bar_codes), placed) << model;
    EXPECT_EQ(TakePlace(device.bar_codes_2d), placed) << model;
  }
}

TEST_F(BarCodePlacement, MapsTheSecondHeightLikeTheFirst) {
  const BarCodeRecordHolder holder = At<UTBarCodeData>({10, 10, 100, 203, 0});
  // At 100 dots per inch instead of 203, 61 becomes 61 * 100 / 203 = 30.
  holder.GetRecord()->head.secondary_height = 61;
  Open("Transform.MapResolution=100").AddBarCode(holder);
  EXPECT_EQ(Device().bar_codes.at(0).GetRecord()->head.secondary_height, 30);
}

TEST_F(BarCodePlacement, FitsCodabarAndCode39ToThePrinter) {
  using enum BarCodeSymbology;
  // A hex escape runs on through every hex digit behind it. The bracket ends this one, but the
  // literal below in which 123 follows the markers has to be split.
  constexpr char kTemplate[] = "\x7F[TEMPLATE:Data(\"1\");]";
  EXPECT_EQ(Add(Codabar, "a123d").text, "A123D");
  EXPECT_EQ(Add(Codabar, "1").text, "1");
  EXPECT_EQ(Add(Codabar, "").head.stop_character, 'D');
  EXPECT_EQ(Add(Codabar, kTemplate).text, kTemplate);
  // The device keeps a marker that is not in force doubled: it is one character of the text.
  EXPECT_EQ(Add(Codabar,
                "\x7F\x7F"
                "123\xB6\xB6")
                .text,
            "A123D");
  EXPECT_EQ(Add(Codabar, "\x7F\x7F").text, "\x7F\x7F");
  EXPECT_EQ(Add(Code39FullASCII, "a").head.symbology, Code39);
}

TEST_F(BarCodePlacement, RecordsOfADataPageAreVariableAndKnowTheMarkers) {
  RecordingDevice& device = Open();
  device.SetJobFlags(JobFlag::VariableData);
  device.GetApplicationState().markers = MarkupMarker::Pilcrow;
  // The first page of the job is not yet a data page; the records drawn after FinishPage are
  // variable.
  EXPECT_EQ(Add(BarCodeSymbology::Code128, "1").head.variable_data, 0);
  FinishPage();
  const UTBarCodeData head = Add(BarCodeSymbology::Code128, "1").head;
  EXPECT_EQ(head.variable_data, 1);
  EXPECT_EQ(head.markup_flags, 2U);
  device.AddRfid(Hold(UTRFIDData{}));
  EXPECT_EQ(device.rfid_writes.at(0).GetRecord()->head.variable_data, 1);
}

}  // namespace
}  // namespace kestrun
