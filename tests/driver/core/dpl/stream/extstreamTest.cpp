#include "driver/core/dpl/stream/extstream.h"

#include "tests/driver/core/base/support/TemplateRecords.h"
#include "tests/driver/core/dpl/support/DplTest.h"

namespace kestrun {
namespace {

class DplWriter : public DplTest {
 protected:
  // Every distance has a value of its own.
  std::string WriteMedia(int mode, uint32_t cut_count = 1) {
    DplJobSettings settings{};
    settings.media_mode = static_cast<MediaMode>(mode);
    settings.cut_count = cut_count;
    settings.cut_stop = 254 * 10;
    settings.tear_off_stop = 254 * 12;
    settings.label_offset = 254 * 13;
    settings.peel_stop = 254 * 14;
    settings.plain_stop = 254 * 15;
    settings.rewind_stop = 254 * 17 - 1;
    Dpl().ResetPageState();
    Writer().WriteMediaHandling(settings, 200);
    const std::string first = TakeLines();
    Writer().WriteMediaHandling(settings, 200);
    EXPECT_EQ(TakeLines(), "") << "repeated in mode " << mode;
    return first;
  }
};

// clang-format off
TEST_F(DplWriter, KeepsValuesWithinWhatEachCommandHolds) {
  using S = extstream;
  const std::pair<void (*)(S&), const char*> cases[] = {
      {[](S& s) { s.WriteFixedNumber(12345, 4).WriteFixedNumber(-5, 4); }, "2345-0005"},
      {[](S& s) { s.WriteFixedNumber(5, 3, true).WriteFixedNumber(INT32_MIN, 0); }, "+005-8"},
      {[](S& s) { for (int n : {-3, 10, 36, 70}) s.WriteRadixDigit(n); }, "0Aaz"},
      {[](S& s) { s.WritePosition(-10, -10); }, "0000-0010"},
      {[](S& s) { s.WriteNulBytes(-1); s.WriteNulBytes(2); }, "<00><00>"},
      {[](S& s) { s.WriteHexPairs("416a1dG041"); s.WriteHexPairs("424"); }, "Aj<1D>B"},
      {[](S& s) { s.WriteNumericIncrement(0); s.WriteHexIncrement(5); }, "+00(05"},
      {[](S& s) { s.WriteAlphaIncrement(INT32_MIN); }, "<02147483648"},
      {[](S& s) { s.WriteDotSize(0, 12); }, "D19 "},
      {[](S& s) { s.WriteHeat(30); s.WriteHeat(31); }, "H30 "},
      {[](S& s) { s.WriteRowOffset(-1); s.WriteRowOffset(10000); }, "R0000 R9999 "},
      {[](S& s) { for (uint32_t n : {0, 1, 7, 250}) s.WriteCopies(n); }, "^07 ^99 "},
      {[](S& s) { for (uint32_t n : {42, 9998, 9999, 123456}) s.WriteQuantity(n, false); },
       "Q0042 Q9998 Q09999 Q123456 "},
      {[](S& s) { s.WriteMaxLength(499); s.WriteMaxLength(10000); }, "<STX>M0500 <STX>M9999 "},
      {[](S& s) { s.WriteStartOfPrint(0); s.WriteContinuousLength(12000); },
       "<STX>O0050 <STX>c9999 "},
      {[](S& s) { s.WriteString(s.BuildFormStopCommand(1000)); }, "<STX>f999 "},
      {[](S& s) { s.WriteString(s.BuildSnbcStopCommand(-100, SnbcStop::Cut)); }, "<STX>Kf-99 "},
      {[](S& s) { for (uint32_t n : {0, 1, 3}) s.WriteCitizenD(n); },
       "<STX><ESC>D1 <STX><ESC>D0 "},
      {[](S& s) { s.WriteArgoxMediaType(ArgoxMedia::CenterNotch, 0); }, "<STX>c0000 <ESC>KI82 "},
  };
  UseDplModel();
  for (const auto& [write, lines] : cases) {
    write(Writer());
    EXPECT_EQ(TakeLines(), lines);
  }
}
// clang-format on

TEST_F(DplWriter, RepeatsAttributesOnlyInANewLabel) {
  UseDplModel();
  BeginLabel();
  extstream& writer = Writer();
  for (int label = 0; label < 2; ++label) {
    writer.WriteLabelStart();
    for (const char* name : {"SW1", "SW1", "", "SWE", "SW1"}) writer.WriteSymbolSet(name);
    writer.WriteTextAttributes(true, true);
    writer.WriteTextAttributes(true, true);
    writer.WriteTextAttributes(false, true);
    EXPECT_EQ(TakeLines(), "<STX>L ySW1 ySWE ySW1 FB+I+ FB- ");
  }
  for (const int mode : {0, 0, 1, 2, 3})
    writer.WriteFormatAttribute(static_cast<FormatAttribute>(mode));
  EXPECT_EQ(TakeLines(), "A1 A2 A5 A3 ");
}

TEST_F(DplWriter, LeavesQuantitiesOpenInATemplate) {
  UseDplModel();
  BeginLabel({JobFlag::Template, JobFlag::CopiesTimesCount});
  Dpl().GetApplicationState().template_record.emplace(MakeTemplateRecord(0x9));
  Writer().WriteCopies(1);
  Writer().WriteQuantity(1, false);
  EXPECT_EQ(TakeLines(), "^<A7>[VALUE:Copies] Q<A7>[VALUE:BatchCount] ");
}

TEST_F(DplWriter, SeeksTheTopOfFormAsFarAsTheSettingSays) {
  Registry().SetDword("Settings:Top of Form Seek", 300);
  UseDplModel();
  BeginLabel();
  EXPECT_EQ(Writer().GetMaxLabelLength(), 3 * 609);
}

TEST_F(DplWriter, StopsTheLabelAtThePresentDistanceOfItsMode) {
  const std::pair<int, const char*> cases[] = {{0, "<STX>V0 "},
                                               {1, "<STX>V0 <STX>Kf0012 "},
                                               {2, "<STX>V1 <STX>Kf0010 "},
                                               {3, "<STX>V0 "},
                                               {4, "<STX>V4 <STX>Kf0014 "},
                                               {5, "<STX>V0 <STX>Kf0014 "},
                                               {6, "<STX>V0 <STX>Kf0012 "},
                                               {7, "<STX>V1 <STX>Kf0010 "},
                                               {8, "<STX>V4 <STX>Kf0012 "},
                                               {9, "<STX>V1 <STX>Kf0010 "},
                                               {10, "<STX>V1 <STX>Kf0010 "},
                                               {11, ""}};
  UseDplModel();
  for (const auto& [mode, lines] : cases) EXPECT_EQ(WriteMedia(mode), lines) << mode;
}

TEST_F(DplWriter, UsesTheModelsEjectionRewindAndStopCommands) {
  const std::string keys =
      "[Model]\n~HasFormEjectionCommand=true\n~UsesFormStopPositionCommand=true\n~"
      "ShowStopOffsetForAllFeedModes=true\n[Features]\n";
  UseDplModel(keys + "~Command.CitizenRewind=true");
  EXPECT_EQ(WriteMedia(0), "<STX>V0 <STX><ESC>t0 <STX>Kf0015 ");
  EXPECT_EQ(WriteMedia(1, 0), "<STX>V0 <STX><ESC>t1 <STX>f212 ");
  EXPECT_EQ(WriteMedia(2, 0), "<STX>V0 <STX><ESC>t0 <STX>f210 ");
  EXPECT_EQ(WriteMedia(3), "<STX>V0 <STX><ESC>t0 <STX><ESC>r <STX>Kf0016 ");
  EXPECT_EQ(WriteMedia(6), "<STX>V0 <STX><ESC>t1 <STX>f212 ");
  EXPECT_EQ(WriteMedia(8, 0), "<STX>V0 <STX><ESC>t0 <STX>f212 ");
  UseDplModel(keys + "~Emulation.ArgoxPPLA=true");
  EXPECT_EQ(WriteMedia(0), "<STX>V0 <STX><ESC>t0 <STX>f215 ");
  EXPECT_EQ(WriteMedia(3), "<STX>V0 <STX><ESC>t0 <STX>Kf0016 ");
}

TEST_F(DplWriter, LeavesBplaFeedModesWithTheTracker) {
  const struct {
    int mode;
    const char* written;
    const char* tracked;
  } cases[] = {
      {0, "", "<STX>j23030<CR><STX>JP015\n<STX>JP015\n"},
      {1, "", "<STX>j23030<CR><STX>JP052\n<STX>JP052\n"},
      {2, "<STX>Kf10 <STX>JY0013<CR>", ""},
      {3, "", "<STX>j23030<CR><STX>JP016\n<STX>JP016\n"},
      {4, "<STX>f214 <STX>JY0013<CR>", "<STX>j23010<CR>"},
      {5, "<STX>f000 <STX>Kf14 <STX>JY0013<CR>", "<STX>j23010<CR>"},
      {6, "<STX>f000 <STX>Kf12 <STX>JY0013<CR>", "<STX>j23020<CR>"},
  };
  UseDplModel("[Features]\n~Emulation.SNBC_BPLA=true\n[Model]\n~Offset.Tear.TearOffLine=40");
  PrinterStateTracker& tracker = Writer().GetTracker();
  for (const auto& row : cases) {
    EXPECT_EQ(WriteMedia(row.mode), row.written) << row.mode;
    EXPECT_EQ(Readable(tracker.BuildRegisterCommands() + tracker.TakePending()), row.tracked);
  }

  WriteMedia(0);
  Writer().WriteLabelStart();
  EXPECT_EQ(TakeLines(), "<STX>L<CR>");
  EXPECT_EQ(tracker.BuildRegisterCommands() + tracker.TakePending(), "");
}

}  // namespace
}  // namespace kestrun
