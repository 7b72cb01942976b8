#include <gmock/gmock.h>

#include "foundation/diagnostics/OException.h"
#include "tests/driver/core/base/support/DeviceTest.h"
#include "tests/driver/core/base/support/TemplateRecords.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;

constexpr char kTextOnlySetting[] = "Settings:Passthrough/Enable TextOnly Mode";

class DeviceLifeCycle : public DeviceTest {
 protected:
  // One page for each letter.
  void PrintPages(std::string_view fields) {
    for (const char field : fields) {
      Device().Draw(std::string(1, field));
      FinishPage();
    }
  }

  std::string PrintDocument(std::string_view fields, Flags<JobFlag> flags = {}) {
    Device().StartDoc();
    Device().SetJobFlags(flags);
    PrintPages(fields);
    Device().EndDoc();
    return TakeOutput();
  }

  void PassThrough(std::string_view data) {
    Device().EndPage();
    Device().AppendPassthroughData(AsBytes(data));
  }

  // The code of the exception that `action` throws, or 0.
  template <typename Action>
  static int32_t ErrorOf(Action action) {
    try {
      action();
    } catch (const OException& error) {
      return error.GetCode();
    }
    return 0;
  }
};

TEST_F(DeviceLifeCycle, TheJobFlagsAndThePageNumberChooseThePageMode) {
  using enum JobFlag;
  devmode_->dmCopies = 2;
  EXPECT_EQ(PrintDocument("AB"), "(start)(setup)[A 2][B 2](end)");
  EXPECT_EQ(PrintDocument("AB", {CopiesTimesCount, VariableData}),
            "(start)(setup)[A 2 m2][B 2 m4](end)");
  for (const JobFlag stored : {StaticFields, StaticGraphics, StaticGraphicsOnly}) {
    EXPECT_EQ(PrintDocument("AB", {stored, VariableData}), "(start)(setup)[A 2 m8][B 2 m16](end)");
  }
  EXPECT_EQ(PrintDocument(""), "(end)");
}

TEST_F(DeviceLifeCycle, EachJobOfADocumentBeginsWithAFirstPage) {
  Device().StartDoc();
  PrintPages("A");
  Device().StartNextJob();
  Device().SetJobFlags(JobFlag::StaticFields);
  PrintPages("BC");
  EXPECT_EQ(TakeOutput(), "(start)(setup)[A 1](end)(start)[B 1 m8][C 1 m16]");
}

TEST_F(DeviceLifeCycle, NoLaterPageOfALongJobIsTakenForItsFirst) {
  Device().StartDoc();
  Device().SetJobFlags(JobFlag::StaticFields);
  RecordingDevice& device = Device();
  for (int page = 1; page <= 0x10000; ++page) device.SendPage();
  EXPECT_EQ(device.GetPageMode(), PageMode::RecallFormat);
}

TEST_F(DeviceLifeCycle, KeptFieldsStayForTheJobAndNoLonger) {
  Device().StartDoc();
  Device().Draw("K").Keep();
  PrintPages("AB");
  Device().EndDoc();
  EXPECT_EQ(TakeOutput(), "(start)(setup)[KA 1][KB 1](end)");
  EXPECT_EQ(PrintDocument("C"), "(start)(setup)[C 1](end)");
}

TEST_F(DeviceLifeCycle, APageDrawnForItsImageLeavesItsFieldsToTheNext) {
  Device().StartDoc();
  Device().GetApplicationState().page_image_id = 7;
  PrintPages("AB");
  EXPECT_EQ(TakeOutput(), "(start)(setup)[AB 1]");
}

TEST_F(DeviceLifeCycle, ACardWaitsForItsBackWhichMayBeTurned) {
  devmode_->dmDuplex = DMDUP_HORIZONTAL;
  devmode_->dmOrientation = DMORIENT_LANDSCAPE;
  EXPECT_EQ(PrintDocument("ABC", Flags<JobFlag>(0x1F)), "(start)(setup)[A|B 1][C| 1](end)");

  Device().StartDoc();
  PrintPages("A");
  Device().EndPage();
  EXPECT_EQ(Device().GetOrientation(), 3u);
  Device().StartNextJob();
  EXPECT_EQ(Device().GetOrientation(), 1u);
  PrintPages("BC");
  Device().EndDoc();
  EXPECT_EQ(TakeOutput(), "(start)(setup)[A| 1](end)(start)[B|C 1](end)");
}

TEST_F(DeviceLifeCycle, ABatchIsCancelledOnlyOnAPrinterThatCan) {
  for (const bool can : {false, true}) {
    ClosePdev();
    UseSample("Sample DPL 203", can ? "[Method]\nCancelBatch=true" : "[Method]\nCancelBatch=false");
    Device().GetPrivateDevmode().SetFlag(PrivateFlag::CancelBatch, true);
    EXPECT_EQ(PrintDocument("A").starts_with("(cancel)(start)"), can);
  }
}

TEST_F(DeviceLifeCycle, RawOutputSilencesTheDeviceAndLeavesNothingBehind) {
  Device().StartDoc();
  PassThrough("stale");
  Device().GetCommandText() = {.open = true, .text = "unclosed"};
  Device().StartRawOutput();
  Device().GetStream().WriteText("raw ");
  Device().StartRawOutput();
  Device().GetStream().WriteText("data");
  PrintPages("A");
  Device().EndDoc();
  EXPECT_EQ(TakeOutput(), "raw data");

  EXPECT_FALSE(Device().GetCommandText().open);
  EXPECT_TRUE(Device().GetCommandText().text.IsEmpty());
  EXPECT_EQ(PrintDocument("B"), "(start)(setup)[B 1](end)");
}

TEST_F(DeviceLifeCycle, PassThroughDataPrecedesItsLabelUnlessThePageIsHeld) {
  for (const bool held : {false, true}) {
    if (held) Device().SetAction(PostPrintAction::Pause, JobOptions::kAfterCopies);
    Device().StartDoc();
    PassThrough("data");
    PrintPages("A");
    Device().EndDoc();
    EXPECT_EQ(TakeOutput(),
              held ? "(start)(setup)[A 1/1]data(end)" : "(start)(setup)data[A 1](end)");
  }
}

TEST_F(DeviceLifeCycle, TextOnlyModeFollowsItsSettingAndSurvivesAReset) {
  Registry().SetBool(kTextOnlySetting, true);
  Registry().SetBool("Settings:Passthrough/Add CR//LF", true);
  Device().StartDoc();
  PassThrough("one");
  PrintPages("A");
  ResetPdev();
  PassThrough("two");
  PrintPages("B");
  Device().EndDoc();
  EXPECT_EQ(TakeOutput(), "onetwo\r\n");

  Registry().SetBool(kTextOnlySetting, false);
  EXPECT_EQ(PrintDocument("C"), "(start)(setup)[C 1](end)");
}

TEST_F(DeviceLifeCycle, AResetMovesTheJobButNotItsCopies) {
  Device().StartDoc();
  Device().SetDocumentName("Pallets");
  Device().SetJobFlags(JobFlag::StaticFields);
  Device().Draw("K").Keep();
  FinishPage();
  Device().GetStream().WriteText("waiting");
  devmode_->dmCopies = 5;
  ResetPdev();
  PrintPages("A");
  Device().EndDoc();
  EXPECT_EQ(TakeOutput(), "(start)(setup)[K 1 m8]waiting(setup)[KA 5 m16](end)");
  EXPECT_EQ(Device().GetDocumentName(), "Pallets");
  EXPECT_EQ(Device().GetStream().GetEventLog(), Pdev().GetEventLog());
}

TEST_F(DeviceLifeCycle, ADeviceDeletedInMidPageFlushesOnce) {
  Device().StartDoc();
  Device().Draw("A");
  ClosePdev();
  EXPECT_THAT(standin::SpooledWrites(), ElementsAre("(start)(setup)"));
}

TEST_F(DeviceLifeCycle, ChangesToThePrivateBlockOutlastOnlyAPlainJob) {
  for (const bool is_template : {true, false}) {
    Device().StartDoc();
    if (is_template) Device().GetApplicationState().template_record.emplace(MakeTemplateRecord(0));
    Device().SetJobFlags(JobFlag::Template);
    Device().StartJob();
    Device().GetPrivateDevmode().SetFlag(PrivateFlag::Mirror, true);
    Device().EndDoc();
    EXPECT_EQ(Device().GetPrivateDevmode().HasFlag(PrivateFlag::Mirror), !is_template);
  }
}

TEST_F(DeviceLifeCycle, ShortWritesAreCompleted) {
  standin::LimitWriteSize(4);
  EXPECT_EQ(PrintDocument("A"), "(start)(setup)[A 1](end)");
}

TEST_F(DeviceLifeCycle, ARefusedWriteFailsTheCallAndTheRestOfItsLabelIsNotSent) {
  Device().StartDoc();
  standin::FailOnce("WritePrinter");
  Device().Draw(std::string(20000, 'x'));
  Device().SendPage();
  EXPECT_EQ(ErrorOf([&] { Device().CheckOutput(); }), standin::kInjectedError);
  PrintPages("B");
  EXPECT_EQ(ErrorOf([&] { Device().CheckOutput(); }), 0);
  EXPECT_EQ(TakeOutput(), "[B 1]");

  standin::LimitWriteSize(0);
  EXPECT_EQ(ErrorOf([&] { Device().EndDoc(); }), ERROR_WRITE_FAULT);
}

struct FailingField : prtfield {
  using prtfield::prtfield;
  void Write(WritePass pass) override {
    if (pass == WritePass::Records) throw OException(ERROR_OUTOFMEMORY);
  }
};

TEST_F(DeviceLifeCycle, NothingOfAPageThatFailsComesOutOnTheNext) {
  for (const bool held : {false, true}) {
    if (held) Device().SetAction(PostPrintAction::Pause, JobOptions::kAfterCopies);
    Device().StartDoc();
    Device().Draw("A");
    Device().AddFieldToCurrentSide(std::make_unique<FailingField>(Device().GetCurrentFieldList()));
    const auto send_and_begin_next = [&] {
      Device().SendPage();
      Device().EndPage();
    };
    EXPECT_EQ(ErrorOf(send_and_begin_next), ERROR_OUTOFMEMORY);
    TakeOutput();
    PrintPages("B");
    Device().EndDoc();
    EXPECT_EQ(TakeOutput(), held ? "[B 1/1](end)" : "[B 1](end)");
  }
}

TEST_F(DeviceLifeCycle, ThePageAfterOneThatFailedIsPreparedAsAnyOther) {
  Device().StartDoc();
  Device().Draw("A");
  Device().AddFieldToCurrentSide(std::make_unique<FailingField>(Device().GetCurrentFieldList()));
  EXPECT_EQ(ErrorOf([&] { Device().SendPage(); }), ERROR_OUTOFMEMORY);
  TakeOutput();
  ResetPdev();
  PrintPages("B");
  Device().EndDoc();
  EXPECT_EQ(TakeOutput(), "(setup)[B 1](end)");
}

TEST_F(DeviceLifeCycle, AJobWhoseLastPageFailsStillEnds) {
  Device().SetAction(PostPrintAction::Pause, JobOptions::kAtEndOfJob);
  Device().StartDoc();
  Device().AddFieldToCurrentSide(std::make_unique<FailingField>(Device().GetCurrentFieldList()));
  FinishPage();
  EXPECT_EQ(ErrorOf([&] { Device().EndDoc(); }), ERROR_OUTOFMEMORY);
  TakeOutput();
  EXPECT_EQ(PrintDocument("AB"), "(start)(setup)[A 1][B 1/1](end)");
}

TEST_F(DeviceLifeCycle, ADevmodeThatCannotBePrintedWithIsRefused) {
  const auto attach = [&] { return ErrorOf([&] { Pdev(); }); };
  devmode_->dmYResolution = 0;
  EXPECT_EQ(attach(), ERROR_INVALID_DATA);

  devmode_ = standin::Devmode();
  devmode_.SetDriverExtra(Bytes(2000));
  EXPECT_EQ(attach(), ERROR_INVALID_DATA);

  devmode_ = standin::Devmode();
  Registry().SetBool("Settings:Disable User Defined PaperSize", true);
  EXPECT_EQ(attach(), ERROR_INVALID_DATA);
}

}  // namespace
}  // namespace kestrun
