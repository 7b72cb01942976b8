#include "driver/core/dpl/extdev.h"

#include "tests/driver/core/dpl/support/DplJobTest.h"

namespace kestrun {
namespace {

constexpr const char* kCutter =
    "[Model]\n~Option.Cutter=true\n[Features]\nAction.Cut=Continuous,Batch,Interval\n";

class DplDevice : public DplJobTest {
 protected:
  void CutAt(CutInterval interval, uint32_t count, int16_t copies) {
    devmode_->dmCopies = copies;
    EditSettings([=](DplJobSettings& settings) {
      settings.media_mode = MediaMode::Cut;
      settings.cut_interval = interval;
      settings.cut_count = count;
    });
  }

  const std::string cut_setup_ = "<STX>n <STX>M0751 <STX>V1 <STX>Kf0000 <STX>SG ";
};

TEST_F(DplDevice, WritesALabelWithATextAndABox) {
  UseDplModel();
  StartDocument();
  Dpl().EndPage();
  Dpl().CreateTextField(MakeText("HELLO"));
  PrintBox();
  Dpl().EndDoc();
  EXPECT_EQ(TakeOutput(),
            "\2n\r\n\2M0751\r\n\2V0\r\n\2SG\r\n\2L\r\nD11\r\nPG\r\nR0000\r\nA2\r\n"
            "121100002000050HELLO\r\n1X1100001000100B200100002002\r\nQ0001\r\nE\r\n");
}

TEST_F(DplDevice, IsMadeOnlyForADplModel) {
  PrinterModel plain;
  EXPECT_EQ(extdev::Create(plain), nullptr);
}

TEST_F(DplDevice, SpeaksEachDialect) {
  const std::string box = "1X1100001000100B200100002002";
  const struct {
    const char* name;
    std::string keys;
    void (*edit)(DplJobSettings&);
    std::string stream;
  } cases[] = {
      {"every native option",
       R"([Model]
          ~DatamaxWidthCommand.Required=true
          ~DatamaxWidthCommand.Syntax=KcLW
          ~DatamaxWidthCommand.SemicolonRequired=true
          ~UsesStartOfPrintCommand=true
          ~Option.RibbonSaver=true
          ~Option.SpecialRibbon=true
          ~Command.ConfigureMemory=true
          [Features]
          ~MustSet400dpi=true
          ~Command.DoubleBuffer=true
          ~Sensor.FrontRear=true
          ~Command.SOH.Shutdown=true
          ~Command.BackupLabel=true
          ~Command.BackupSpeed=true
          ~Command.SlewSpeed=true
          ~Command.DeleteFile=false)",
       [](DplJobSettings& s) {
         s.flags.Set({DplFlag::SendHeat, DplFlag::RibbonSaver, DplFlag::SpecialRibbon,
                      DplFlag::DoubleBuffer});
         s.SetBits(DplFlag::SensorPosition, 2);
         s.SetSensorType(SensorType::Gap);
         s.heat = 12;
         s.label_offset = -2540;
       },
       "<STX>KS15 <STX>qC<STX><ESC>s0 <STX>n <STX>M0751 <STX>KcLW0400; <STX>O0210 <STX>V2 <STX>RY "
       "<STX>SG <STX>d <STX><ESC>p1 <STX>c0000 <STX>e <SOH>D <STX>L D11 H12 PG pG SG A2 " +
           box + " Q0001 E "},
      {"the printer's own speeds and media handling",
       "[Features]\n~PostPrintAction.UseCurrentSettings=true\n~Command.FormatAttribute=false\n~"
       "Sensor.Media.Reflective=false\n~Command.DoubleBuffer=true\n[Model]\n~Command.EnterLabel=LL",
       [](DplJobSettings& s) {
         s.media_mode = MediaMode::KeepCurrent;
         s.flags.Set(DplFlag::KeepPrinterSpeeds);
         s.SetSensorType(SensorType::Gap);
       },
       "<STX>n <STX>M0751 <STX>s <STX>c0000 <STX>LL D11 R0000 " + box + " Q0001 E "},
      {"PPLA with a notch", "[Features]\n~Emulation.ArgoxPPLA=true\n[Model]\n~Media.Notch=Edge",
       [](DplJobSettings& s) { s.SetSensorType(SensorType::EdgeNotch); },
       "<STX>n <STX>M0751 <STX>V0 <STX>c0000 <STX>e " + box_ + "Q0001 E "},
      {"PPLA with a guillotine",
       R"([Model]
          Stock.Tracking=Center
          ~UsesPrintMethod=true
          ~UsesFormStopPositionCommand=true
          ~Option.Cutter=true
          ~Cutter.Guillotine=true
          ~Cutter.Rotary=false
          [Features]
          ~Emulation.ArgoxPPLA=true
          ~Command.Argox.ESC_KI8=true
          ~Command.Argox.MediaFeed=true)",
       [](DplJobSettings& s) {
         s.media_mode = MediaMode::PartialCut;
         s.cut_stop = 2540;
         s.SetBits(DplFlag::PrintMethod, 2);
         s.SetSensorType(SensorType::Gap);
         s.gap_length = 3000;
       },
       "<STX>n <STX>M0751 <STX>KW0400 <STX>KI71 <ESC>KIL1,1 <STX>V1 <STX>f230 <STX>c0000 <STX>e "
       "<ESC>Arg<ESC><ESC>label 762 30 <ESC><ESC>exit <ESC>KI81 " +
           box_ + ":0001 Q0001 E "},
      {"BPLA", kSnbc, [](DplJobSettings&) {},
       "<STX>KIS<CR><STX>n<CR><STX>M0751<CR><STX>SG<CR><STX>j23030<CR><STX>u0<CR><STX>JP000 "
       "<SOH>D<CR><SOH>RTCDOP<CR><STX>L<CR>PG<CR>A2<CR>" +
           box + "<CR>Q0001<CR>E<CR><STX>KIR<CR>"},
      {"BPLA with cut and pause",
       kSnbc + std::string(
                   "[Model]\n~Option.Cutter=true\n~UsesPrintMethod=true\nStock.Tracking=Center"),
       [](DplJobSettings& s) {
         s.media_mode = MediaMode::CutPause;
         s.cut_stop = 2540;
         s.label_offset = 1270;
         s.SetBits(DplFlag::PrintMethod, 2);
         s.SetSensorType(SensorType::Continuous);
       },
       "<STX>KIS<CR><STX>n<CR><STX>M0751<CR><STX>Kw0400<CR><STX>Kf10 "
       "<STX>JY0005<CR><STX>SG<CR><STX>c0300<CR><STX>j2F0F0<CR><STX>u0<CR><SOH>D<CR><SOH>RTCDOP<CR>"
       "<STX>j23000<CR><STX>L<CR>PG<CR>A2<CR>" +
           box + "<CR>:0001<CR>Q0001<CR>E<CR><STX>p<CR><STX>j23030<CR><STX>KIR<CR>"},
      {"Citizen",
       R"([Model]
          Stock.Tracking=Center
          ~Emulation.Datamax.Class=I
          ~UsesPrintMethod=true
          ~HasFormEjectionCommand=true
          ~Speed.Mode.Slew.Max=K
          [Features]
          ~Emulation.Citizen=true
          ~Command.DoubleHeat=true
          ~Command.CitizenWidthCommand=true
          ~Command.SlewSpeed=true)",
       [](DplJobSettings& s) {
         s.media_mode = MediaMode::TearOff;
         s.tear_off_stop = 2540;
         s.speeds[1] = 'H';
         s.speeds[2] = 'K';
         s.SetBits(DplFlag::DoubleHeat, 1);
         s.SetBits(DplFlag::PrintMethod, 1);
         s.SetSensorType(SensorType::Reflective);
       },
       "<STX><ESC>G0 <STX><ESC>D1 <STX>n <STX>M0751 <STX><ESC>w0400 <STX><ESC>MD <STX>V0 "
       "<STX><ESC>t1 <STX>Kf0010 <STX>SH <STX>c0000 <STX>r <STX>L D11 PG SK R0000 A2 " +
           box + " Q0001 E <STX>SH "},
      {"a pause", "[Features]\n~Command.Controlled.Pause=true",
       [](DplJobSettings& s) { s.media_mode = MediaMode::Pause; },
       "<STX>n <STX>M0751 <STX>V0 <STX>Kf0000 <STX>SG " + box_ + "Q0001 E <STX>p "},
      {"a boot loader", "[Model]\n~Bootloader=true", [](DplJobSettings&) {}, ""},
  };
  for (const auto& row : cases) {
    UseDplModel(row.keys);
    ClearPrivateBlock();
    EditSettings(row.edit);
    EXPECT_EQ(PrintBoxDocument(), row.stream) << row.name;
  }
}

TEST_F(DplDevice, TellsAPplaPrinterEachKindOfMedia) {
  const std::string feed = "<ESC>Arg<ESC><ESC>label 762 25 <ESC><ESC>exit ";
  const std::pair<SensorType, std::string> cases[] = {
      {SensorType::Continuous, "<STX>c0300 <ESC>Arg<ESC><ESC>label 762 0 <ESC><ESC>exit "},
      {SensorType::Reflective, "<STX>c0000 <STX>r " + feed + "<ESC>KI80 "},
      {SensorType::MultiColumn, "<STX>c0000 <STX>r " + feed + "<ESC>KI80 "},
      {SensorType::EdgeNotch, "<STX>c0000 <STX>e " + feed + "<ESC>KI81 "},
      {SensorType::CenterNotch, "<STX>c0000 <STX>e " + feed + "<ESC>KI82 "},
      {SensorType::None, ""},
  };
  for (const auto& row : cases) {
    UseDplModel(R"([Model]
        ~Media.Notch=Edge,Center
        ~Media.MultiColumn=true
        [Features]
        ~Emulation.ArgoxPPLA=true
        ~Command.Argox.ESC_KI8=true
        ~Command.Argox.MediaFeed=true)");
    EditSettings([&row](DplJobSettings& settings) {
      settings.SetSensorType(row.first);
      settings.gap_length = 2540;
    });
    EXPECT_EQ(PrintBoxDocument(), "<STX>n <STX>M0751 <STX>V0 " + row.second + box_ + "Q0001 E ");
  }
}

TEST_F(DplDevice, TellsAPplaPrinterWhichOfItsTwoCuttersToUse) {
  const std::pair<uint32_t, std::string> cases[] = {{0, "<ESC>KIL0 "}, {1, "<ESC>KIL1,0 "}};
  for (const auto& [cutter_type, command] : cases) {
    Registry().SetDword("Settings:Cutter Type", cutter_type);
    UseDplModel(kCutter +
                std::string("~Emulation.ArgoxPPLA=true\n[Model]\n~Cutter.Guillotine=true"));
    CutAt(CutInterval::EveryLabel, 1, 1);
    EXPECT_EQ(PrintBoxDocument(),
              "<STX>n <STX>M0751 " + command + "<STX>V1 <STX>Kf0000 " + box_ + ":0001 Q0001 E ");
  }
}

TEST_F(DplDevice, UsesTheChosenControlCodesButEndsMediaCommandsInCrLf) {
  Registry().SetDword("Settings:Control Codes", 2);
  UseDplModel("[Model]\n~ControlCodes=Alternate2\n[Method]\nCancelBatch=true");
  SetPrivateFlag(PrivateFlag::CancelBatch);
  devmode_->dmCopies = 2;
  EXPECT_EQ(PrintBoxDocument(JobFlag::CopiesTimesCount),
            "^C^B~n|~M0751|~V0 ~SG|~L|D11|PG|R0000|A2|1X1100001000100B200100002002|@02|Q0002|E|");
}

TEST_F(DplDevice, ReservesTheScalingBufferOncePerPrinter) {
  UseDplModel("[Model]\n~Command.ConfigureMemory=true");
  EXPECT_EQ(PrintBoxDocument(), "<STX>KS15 " + setup_ + box_ + "Q0001 E ");
  EXPECT_EQ(Registry().GetDword("Settings:Scaling Buffer", 0), 60U);
  EXPECT_EQ(PrintBoxDocument(), setup_ + box_ + "Q0001 E ");
}

TEST_F(DplDevice, ChoosesTheKanjiCodePageOfAPplaPrinter) {
  Registry().SetBool("Settings:Font Option - Kanji", true);
  UseSample("Sample PPLA 203",
            "[Encodings]\n932.Classes=Kanji\n[Font]\nEncodings.TrueType.Class=Kanji");
  EXPECT_TRUE(PrintBoxDocument().starts_with("<ESC>KIJ1 <STX>n "));
}

TEST_F(DplDevice, FramesJobAndLabelWithCommandStringsAndMarkup) {
  UseDplModel();
  standin::Queue queue = standin::SampleQueue(kTestDriverName);
  queue.attributes = PRINTER_ATTRIBUTE_ENABLE_BIDI;
  UseQueue(queue);
  size_t offset = 0;
  for (const char* command : {"first", "last", "inside", "after"})
    devmode_.SetPrivateText(std::exchange(offset, offset + 256), command);
  SetPrivateFlag(PrivateFlag::Mirror);
  SetPrivateFlag(PrivateFlag::Inverse);
  EXPECT_EQ(PrintBoxDocument(),
            "first <xpml><page quantity='0' pitch='76.2 mm'></xpml>" + setup_ +
                "<xpml></page></xpml><xpml><page quantity='1' pitch='76.2 mm'></xpml>" + open_ +
                "M inside A2 1X1100001000100B200100002002 A1 1X1100000000000l04000300 Q0001 E "
                "after <xpml></page></xpml>last <xpml><end/></xpml>");
}

TEST_F(DplDevice, WritesEachPageMode) {
  using enum JobFlag;
  const std::pair<Flags<JobFlag>, std::string> cases[] = {
      {{}, box_ + "Q0003 E " + line_ + "Q0003 E "},
      {CopiesTimesCount, box_ + "^03 Q0006 E " + line_ + "^03 Q0006 E "},
      {VariableData, ""},
      {StaticFields,
       box_ + "sCfmt0 X " + open_ + "rfmt0 " + line_record_ + "Q0003 E <STX>xCLfmt0 "},
      {{StaticGraphics, CopiesTimesCount},
       box_ + "^03 sCfmt0 X " + open_ + "rfmt0 " + line_record_ + "Q0006 E <STX>xCLfmt0 "},
      {StaticGraphicsOnly, line_ + "Q0003 E "},
  };
  devmode_->dmCopies = 3;
  for (const auto& [flags, labels] : cases) {
    UseDplModel();
    StartDocument(flags);
    Dpl().SetPageCount(2);
    PrintBox();
    PrintLine();
    EXPECT_TRUE(Dpl().GetCurrentFieldList().GetFields().empty());
    EXPECT_EQ(EndDocument(), setup_ + labels) << flags.GetRaw();
  }
}

TEST_F(DplDevice, PrintsWithoutEndWhenTheCopiesAreUnlimited) {
  UseDplModel();
  StartDocument();
  Dpl().GetApplicationState().copies_unlimited = true;
  PrintBox();
  EXPECT_EQ(EndDocument(), setup_ + box_ + "Q9999 E ");
}

TEST_F(DplDevice, CutsAtIntervalsAcrossPages) {
  const struct {
    CutInterval interval;
    int16_t copies;
    std::string labels;
  } cases[] = {
      {CutInterval::EveryLabel, 4, box_ + ":0001 Q0004 E " + line_ + ":0001 Q0004 E "},
      {CutInterval::Count, 4,
       box_ + ":0003 Q0003 E <STX>V0 " + box_ + "Q0001 E <STX>V1 " + line_ + ":0002 Q0002 E " +
           line_ + ":0002 Q0002 E "},
      {CutInterval::AfterCopies, 4, box_ + ":0004 Q0004 E " + line_ + ":0004 Q0004 E "},
      {CutInterval::EndOfJob, 4, "<STX>V0 " + box_ + "Q0004 E <STX>V1 " + line_ + ":0004 Q0004 E "},
      // More than the cut-by command can count.
      {CutInterval::EndOfJob, 10001,
       "<STX>V0 " + box_ + "Q10001 E " + line_ + "Q10000 E <STX>V1 " + line_ + ":0001 Q0001 E "},
  };
  for (const auto& row : cases) {
    UseDplModel(kCutter);
    CutAt(row.interval, 3, row.copies);
    StartDocument();
    PrintBox();
    PrintLine();
    EXPECT_EQ(EndDocument(), cut_setup_ + row.labels);
  }
}

TEST_F(DplDevice, CutsALongRunOfSerialNumbersAsSeldomAsItCan) {
  UseDplModel(kCutter);
  CutAt(CutInterval::EndOfJob, 1, 1);
  StartDocument(JobFlag::CopiesTimesCount);
  Dpl().SetPageCount(10001);
  PrintBox();
  EXPECT_EQ(EndDocument(), cut_setup_ + box_ + ":9999 Q10001 E ");
}

TEST_F(DplDevice, IssuesAHeldPageAfterTheOldDeviceIsDeleted) {
  UseDplModel(kCutter + std::string(kSnbc));
  CutAt(CutInterval::Count, 2, 2);
  StartDocument();
  PrintBox();
  EXPECT_EQ(TakeLines(),
            "<STX>KIS<CR><STX>n<CR><STX>M0751<CR><STX>Kf00 "
            "<STX>JY0000<CR><STX>SG<CR><STX>j23030<CR><STX>u0<CR><SOH>D<CR>");
  SetPaper(1016, 508);
  ResetPdev();
  PrintLine();
  // The second set-up has the first page's flags, and so sends the label's length.
  EXPECT_EQ(EndDocument(),
            "<SOH>RTCDOP<CR><STX>j23000<CR><STX>L<CR>PG<CR>A2<CR>1X1100001000100B200100002002<CR>:"
            "0002<CR>Q0002<CR>E<CR>"
            "<STX>n<CR><STX>M0500<CR><STX>SG<CR><STX>c0200<CR><STX>u0<CR><SOH>D<CR>"
            "<SOH>RTCDOP<CR><STX>L<CR>PG<CR>A2<CR>1X1100001800010L030002<CR>:0002<CR>Q0002<CR>E<CR>"
            "<STX>j23030<CR><STX>KIR<CR>");
}

TEST_F(DplDevice, SetsUpWithTheFirstLabelOfVariableLengthAndThenSendsOnlyChanges) {
  UseDplModel();
  UseVariableLengthStock(2540, 2540);
  EditSettings([](DplJobSettings& settings) { settings.SetSensorType(SensorType::Continuous); });
  StartDocument();
  Dpl().EndPage();
  EXPECT_EQ(TakeLines(), "");
  // 1.2 inches are 243.6 dots, and 244 dots are a little more than 1.2 inches.
  const std::string tall = open_ + "A2 1X1100000100100B200100002002 Q0001 E ";
  PrintBox();
  PrintBox();
  EXPECT_EQ(TakeLines(), "<STX>n <STX>M0500 <STX>V0 <STX>SG <STX>c0121 " + tall + tall);
  Dpl().GetPrivateDevmode().SetFlag(PrivateFlag::Inverse, true);
  PrintBox({.x = 100, .y = 200, .width = 200, .height = 50, .thickness = 2});
  EXPECT_EQ(EndDocument(),
            "<STX>c0070 " + open_ +
                "A2 1X1100000100100B200050002002 A1 1X1100000000000l04000062 Q0001 E ");
}

TEST_F(DplDevice, SetsUpAStoredFormatOfVariableLengthWithItsFirstPage) {
  UseDplModel();
  UseVariableLengthStock(2540, 2540);
  EditSettings([](DplJobSettings& settings) { settings.SetSensorType(SensorType::Continuous); });
  StartDocument(JobFlag::StaticFields);
  PrintBox();
  const std::string setup = "<STX>n <STX>M0500 <STX>V0 <STX>SG <STX>c0121 ";
  EXPECT_EQ(TakeLines(), setup + open_ + "A2 1X1100000100100B200100002002 sCfmt0 X ");
  // Drawn alone, the inner box would start at the label's edge. It keeps its place in the frame:
  // 0.3 inch above the frame's bottom, which is 0.1 inch above the label's.
  const std::string inner = open_ + "rfmt0 A2 1X1100000300150B050030002002 Q0001 E ";
  const BoxRecord inner_box = {.x = 150, .y = 180, .width = 50, .height = 30, .thickness = 2};
  PrintBox(inner_box);
  EXPECT_EQ(TakeLines(), inner);
  // After a reset the set-up goes again with the next label, for the stored format's length.
  ResetPdev();
  PrintBox(inner_box);
  EXPECT_EQ(EndDocument(), "<STX>n <STX>M0500 <STX>SG <STX>c0121 " + inner + "<STX>xCLfmt0 ");
}

TEST_F(DplDevice, TellsABplaPrinterTheLengthOfSensedLabelsOfVariableLength) {
  UseDplModel(kSnbc);
  UseVariableLengthStock(2540, 2540);
  EditSettings([](DplJobSettings& settings) { settings.SetSensorType(SensorType::Gap); });
  const std::string start = "<STX>KIS<CR><STX>n<CR><STX>M0500<CR><STX>SG<CR>";
  EXPECT_TRUE(PrintBoxDocument().starts_with(start + "<STX>e<CR><STX>c0121<CR><STX>j2"));
  EXPECT_TRUE(PrintBoxDocument(JobFlag::CacheGraphics)
                  .starts_with(start + "<STX>c0000<CR><STX>e<CR><STX>j2"));
}

TEST_F(DplDevice, ExchangesThePostPrintActionWithApplications) {
  const struct {
    uint32_t action;
    int32_t interval;
    uint8_t mode;
    uint32_t action_back;
    int32_t interval_back;
  } cases[] = {{1, 5, 2, 1, 5},  {2, -1, 6, 2, -1}, {3, -2, 7, 3, -2}, {5, 0, 9, 5, 0},
               {6, 1, 10, 6, 1}, {4, 7, 1, 0, 0},   {0, 7, 1, 0, 0},   {257, 7, 1, 0, 0}};
  const auto request = [](uint32_t action, int32_t interval) {
    JobOptions options;
    options.parts = JobOptionPart::PostPrintAction;
    options.action = action;
    options.interval = interval;
    return options;
  };
  UseDplModel();
  for (const auto& row : cases) {
    Dpl().SetJobOptions(request(row.action, row.interval));
    Dpl().SetJobOptions({});
    EXPECT_EQ(Dpl().GetPrivateDevmode().GetContents()[1066], row.mode);
    EXPECT_EQ(Dpl().GetJobOptions().action, row.action_back);
    EXPECT_EQ(Dpl().GetJobOptions().interval, row.interval_back);
  }
  UseDplModel(kSnbc);
  Dpl().SetJobOptions(request(2, 1));
  EXPECT_EQ(Dpl().GetJobOptions().action, 0U);
}

TEST_F(DplDevice, OffersOnlyKindsOfJobThatGoTogether) {
  const auto filter = [this](uint32_t bits) {
    return Dpl().FilterOptionBits(Flags<JobFlag>(bits)).GetRaw();
  };
  UseDplModel();
  EXPECT_EQ(filter(0x6B), 0x6AU);
  EXPECT_EQ(filter(0x09), 0x01U);
  UseDplModel(kSnbc);
  EXPECT_EQ(filter(0x0B), 0x09U);
  EXPECT_EQ(filter(0x06), 0x04U);
  EXPECT_EQ(filter(0x02), 0x02U);
  UseDplModel();
  UseVariableLengthStock(0, 0);
  EXPECT_EQ(filter(0x0B), 0x01U);
}

}  // namespace
}  // namespace kestrun
