/*
 * Sets up a printer sample, a paper and a devmode, then asks the device single questions and
 * compares the answers. The questions cover geometry, colours, card panels, job options, text
 * marks, record parsing, RFID and the values handed over by the pdev. Most answers depend on
 * settings taken in when the device is made, so the fixture's helpers call ClosePdev before they
 * change the printer or the orientation. Tests that alter settings without closing do so to show
 * what a living device keeps.
 */
#include "tests/driver/core/base/support/DeviceTest.h"

namespace kestrun {
namespace {

class DeviceQueries : public DeviceTest {
 protected:
  void UsePrinter(const std::string& amendments) {
    ClosePdev();
    UseSample("Sample DPL 203", amendments);
  }

  // Quarter turns are split over two places: the odd ones become landscape, and those from 2 up
  // set a flag in the private part of the devmode. So 3 is landscape with the flag at 1.
  void SetOrientation(uint32_t turns) {
    constexpr size_t kFlagWord = 1028;
    ClosePdev();
    devmode_->dmOrientation = turns % 2 == 0 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    devmode_.SetPrivate<uint16_t>(kFlagWord, turns >= 2 ? 1 : 0);
  }
};

TEST_F(DeviceQueries, TheStreamSeesThePageAsThePrinterDoes) {
  UsePrinter("[Model]\nStock.Default.LinerWidth=0.1 in");
  // Lengths come back in thousandths of a millimetre: 813 tenths are 81300, less 2540 for the
  // liner of 0.1 inch. The stream's page height stays at 203 dots, one inch, in every orientation,
  // while the printable height is 203 only for the even turns.
  SetPaper(813, 254);  // a label of three inches and its liner
  for (uint32_t turns = 0; turns < 4; ++turns) {
    SetOrientation(turns);
    EXPECT_EQ(Device().GetOrientation(), turns);
    EXPECT_EQ(Device().GetPrintableHeight() == 203, turns % 2 == 0);
    EXPECT_EQ(Device().GetStream().GetPageHeight(), 203);
    EXPECT_EQ(Device().GetLabelLength(), 81300 - 2540);
    EXPECT_EQ(Device().GetLabelLengthDots(), 630);  // 629.5
  }
}

TEST_F(DeviceQueries, TheHeadWidthCountsTheMarginOnTheTrackingSide) {
  const std::pair<const char*, int32_t> kCases[] = {
      {"Left", 48260}, {"Right", 48260}, {"Center", 45720}};
  SetPaper(508, 254);
  for (const auto& [tracking, width] : kCases) {
    UsePrinter(std::string("[Model]\nStock.Default.LinerWidth=0.1 in\nStock.UnprintableWidth=4 "
                           "mm\nStock.Tracking=") +
               tracking);
    for (uint32_t turns = 0; turns < 4; ++turns) {
      SetOrientation(turns);
      EXPECT_EQ(Device().GetLabelLength(), width) << tracking << turns;
    }
  }
}

TEST_F(DeviceQueries, APrinterThatFlipsByItselfGetsNoHalfTurn) {
  UsePrinter("[Drawing]\nTransform.Flip180=true");
  SetOrientation(3);
  // Only the half turn is taken out, 3 - 2 = 1. The stock metrics still report the full
  // orientation.
  EXPECT_EQ(Device().GetOrientation(), 1u);
  EXPECT_EQ(Device().GetStockMetrics().GetOrientation(), 3u);
}

TEST_F(DeviceQueries, ALabelOfVariableLengthIsItsContentAndItsMargins) {
  const struct {
    const char* drawing;
    int32_t length;      // in dots
    int32_t row_offset;  // in hundredths of an inch
  } kCases[] = {
      {"Transform.System=EN", 264, 20 - (300 - 199)},
      {"Transform.System=ES", 264, 10 - 100},
      {"Transform.System=ES\nTransform.Orientation=90", 467, 10 - 50},
  };
  SetPaper(1016, 762);
  UseVariableLengthStock(2540, 5080);
  for (const auto& test : kCases) {
    UsePrinter(std::string("[Drawing]\n") + test.drawing);
    const prtstream& stream = Device().GetStream();
    Device().UpdateStreamLabelLength();
    // With nothing drawn yet the length is that of the whole paper, three inches or 609 dots.
    EXPECT_EQ(stream.GetLabelLength(), 609);

    Device().Draw("line", {50, 100, 249, 100});
    // Drawn without a rectangle, so the expected lengths come from the line and the text alone.
    Device().Draw("command");
    Device().Draw("text", {60, 150, 70, 199});
    Device().UpdateStreamLabelLength();
    EXPECT_EQ(stream.GetLabelLength(), test.length) << test.drawing;
    EXPECT_EQ(stream.AdjustRow(1000), 1000 + test.row_offset) << test.drawing;
    Device().EndDoc();
    EXPECT_FALSE(stream.HasStockOverride());
  }
  EXPECT_EQ(Device().ClampLength(1), 25);
  EXPECT_EQ(Device().ClampLength(20000), 9999);
  EXPECT_EQ(Device().ApplyMinimumBottomMargin(0), 4);
}

TEST_F(DeviceQueries, ColoursArePaletteIndicesUnlessThePrinterPrintsColour) {
  constexpr size_t kColorMethod = 1036;
  devmode_.SetPrivate<int16_t>(kColorMethod, 5);  // which this printer cannot do
  EXPECT_EQ(Device().TranslateColor(0), kColorBlack);
  EXPECT_EQ(Device().TranslateColor(1), kColorWhite);
  EXPECT_EQ(Device().TranslateColor(0xFFFFFFFF), kColorBlack);

  ClosePdev();
  devmode_->dmColor = DMCOLOR_COLOR;
  EXPECT_EQ(Device().GetPalette().GetColors().size(), 16u);
  // The index means something else in the palette of 16 colours: 0 was black a moment ago.
  EXPECT_EQ(Device().TranslateColor(0), kColorWhite);

  UsePrinter("[Model]\nTechnology=DyeSublimation");
  // Here the value is a colour and no index, and its outer bytes change places.
  EXPECT_EQ(Device().TranslateColor(0x123456), 0x563412u);
}

TEST_F(DeviceQueries, ACardsLayersFollowThePanelsOfEachSide) {
  using enum SurfaceKind;
  EXPECT_TRUE(Device().HasBlackPanel());
  EXPECT_TRUE(Device().GetSurfaceKindMasks().front.IsEmpty());

  UsePrinter("[Model]\nStock.Type=Card\nDuplex=true\n~Ribbons=YMCKO\n~Ribbons.Default=YMCKO");
  devmode_->dmDuplex = DMDUP_VERTICAL;
  Device().StartDoc();
  EXPECT_EQ(Device().GetSurfaceKindMasks().front, Flags(Main) | Overlay);
  // The ribbon's panels are shared out by side: the front has the overlay and the back the black
  // panel.
  EXPECT_EQ(Device().GetSurfaceKindMasks().back, Flags(Main) | Black);
  EXPECT_FALSE(Device().HasBlackPanel());
  EXPECT_EQ(Device().GetCurrentSurfaceKind(), Default);
  Device().SetCurrentSurfaceKind(Overlay);
  EXPECT_TRUE(Device().SideUsesSurfaceKind(Overlay));

  // Finishing the front moves on to the back, where the reset chooses Black and the overlay is not
  // in use.
  FinishPage();
  Device().ResetSurfaceKinds();
  EXPECT_EQ(Device().GetCurrentSurfaceKind(), Black);
  EXPECT_FALSE(Device().SideUsesSurfaceKind(Overlay));
}

TEST_F(DeviceQueries, JobOptionsChangeOnlyTheFlagsMarkedValid) {
  Device().GetPrivateDevmode().SetFlag(PrivateFlag::ReverseOrientation, true);
  Device().GetPrivateDevmode().SetFlag(PrivateFlag::CancelBatch, true);
  JobOptions options = Device().GetJobOptions();
  EXPECT_EQ(options.valid.GetRaw(), 0x1000Fu);
  EXPECT_EQ(options.flags.GetRaw(), 0x9u);

  // Just the two bits in valid are taken over. Bit 3 is cleared, bit 16 is set, the 6 in flags is
  // ignored and bit 0 keeps its old value, so 0x9 becomes 0x10001.
  options.valid = Flags<JobOptionFlag>(0x10008);
  options.flags = Flags<JobOptionFlag>(0x10006);
  Device().SetJobOptions(options);
  EXPECT_EQ(Device().GetJobOptions().flags.GetRaw(), 0x10001u);
}

TEST_F(DeviceQueries, MarkersThatAreNotInForceAreDoubled) {
  EXPECT_EQ(Device().EscapePlaceholderMarks("a\x7F-\xB6"), "a\x7F\x7F-\xB6\xB6");
  EXPECT_FALSE(Device().ContainsMarkupMarker(TEXT("\x7F\xB6")));
  Device().GetApplicationState().markers = MarkupMarker::Pilcrow;
  EXPECT_EQ(Device().EscapePlaceholderMarks("a\x7F-\xB6"), "a\x7F\x7F-\xB6");
  EXPECT_TRUE(Device().ContainsMarkupMarker(TEXT("a\xB6")));
  // 0x1B6 shares its low byte with the pilcrow, so a comparison of bytes instead of whole
  // characters would fail here.
  EXPECT_FALSE(Device().ContainsMarkupMarker(TEXT("\x7F\x1B6")));
}

TEST_F(DeviceQueries, AnOffsetInARecordNeverLeadsOutsideIt) {
  const Bytes record = {4, 0, 0, 0, 'A', 0};
  EXPECT_EQ(Device().GetRecordTextW(record, 1), "A");
  // Five bytes cut the one wide character at offset 4 in half, which gives no text instead of a
  // partial one.
  EXPECT_EQ(Device().GetRecordTextW(ByteView(record).first(5), 1), std::nullopt);
  EXPECT_EQ(prtdev::GetFieldRecord(record).data(), &record[4]);
  // The offset is read as four bytes, 0x10004, and lies beyond the record. Its low word alone
  // would be 4 and would seem to fit.
  EXPECT_TRUE(prtdev::GetFieldRecord(Bytes{4, 0, 1, 0, 'A', 0}).empty());
}

TEST_F(DeviceQueries, ThePrintersRfidSettingsAreReadOnceForEachJob) {
  const auto offers_write_protection = [&] {
    RFIDCapabilities answer;
    answer.families[8].enabled = 1;
    Device().MarkRfidPermalock(answer);
    return answer.families[8].options.bits == 1;
  };
  EXPECT_FALSE(offers_write_protection());
  Registry().SetDword("Settings:RFID/Permalock Mode", 1);
  // The first question has already read the settings, so the new value waits until EndDoc ends the
  // job.
  EXPECT_FALSE(offers_write_protection());
  Device().EndDoc();
  EXPECT_TRUE(offers_write_protection());
}

TEST_F(DeviceQueries, RfidDataIsEncodedIntoAReplyThatHoldsIt) {
  UTRFIDData head = {};
  head.data_mode = RFIDDataMode::Ascii;
  const Bytes request = FieldRecord<UTRFIDData>::Make(head, "AB").ToBytes();
  Bytes reply(5, 0xFF);
  // An empty reply asks for the size: four hexadecimal digits and a terminating zero. Too small a
  // reply or a shortened request gives 0 and leaves the reply's bytes as they were.
  EXPECT_EQ(Device().EncodeRfidData(request, {}), 5);
  EXPECT_EQ(Device().EncodeRfidData(request, ByteSpan(reply).first(4)), 0);
  EXPECT_EQ(Device().EncodeRfidData(ByteView(request).first(165), reply), 0);
  EXPECT_EQ(reply, Bytes(5, 0xFF));
  EXPECT_EQ(Device().EncodeRfidData(request, reply), 5);
  EXPECT_EQ(reply, (Bytes{'4', '1', '4', '2', 0}));
}

TEST_F(DeviceQueries, ThePdevHandsEachModifierAndEachSetOfParametersOverOnce) {
  for (const int32_t increment : {1, 2}) Pdev().AddTextOutModifier({12, 0, 1, 0, increment});
  // Modifiers come out in the order they went in, and an empty queue gives nothing.
  EXPECT_EQ(Pdev().TakeTextOutModifier()->increment, 1);
  EXPECT_EQ(Pdev().TakeTextOutModifier()->increment, 2);
  EXPECT_FALSE(Pdev().TakeTextOutModifier());

  Pdev().SetSerializationParameters(Bytes{200, 0, 3, 0});
  EXPECT_EQ(Pdev().GetSerializationParameters()->serial_kind, SerialKind::Hexadecimal);
  // Reading takes the parameters away, so a second read finds none until they are set again.
  EXPECT_FALSE(Pdev().GetSerializationParameters());
  Pdev().SetSerializationParameters(Bytes{2, 0, 3, 0});
  EXPECT_EQ(Pdev().GetSerializationParameters()->serial_kind, SerialKind::Numeric);
}

}  // namespace
}  // namespace kestrun
