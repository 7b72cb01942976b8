#include "driver/core/base/quantity/LabelQuantityController.h"

#include "tests/driver/core/base/support/DeviceTest.h"

namespace kestrun {
namespace {

class Quantities : public DeviceTest {
 protected:
  void UseCutter(const std::string& modes, int32_t interval) {
    ClosePdev();
    UseSample("Sample DPL 203", "[Features]\nAction.Cut.Interval.Max=100\nAction.Cut=" + modes +
                                    "\nAction.Cut.RestrictedMethods=Serialization,TemplateFile\n["
                                    "Drawing]\nTransform.Inverse=true");
    Device().SetAction(PostPrintAction::Cut, interval);
    Device().StartDoc();
  }

  void PrintPage(const char* field, uint32_t copies) {
    Device().Draw(field);
    Device().SetCopies(copies);
    FinishPage();
  }

  // The labels of the document, without the frame of its job.
  std::string EndDocument() {
    Device().EndDoc();
    const std::string output = TakeOutput();
    const size_t first = output.find('[');
    return first == std::string::npos ? "" : output.substr(first, output.rfind(']') + 1 - first);
  }
};

TEST_F(Quantities, CopiesAreSplitIntoIssuesThatThePrinterCanCut) {
  const struct {
    const char* modes;
    int32_t interval;
    std::vector<uint32_t> pages;
    const char* issues;
  } kCases[] = {
      {"Interval", 3, {7, 7}, "[A 6/3][A 1][B 2/2][B 3/3][B 2/2]"},
      {"Interval", 3, {1, 1, 1, 1}, "[A 1][B 1][C 1/1][D 1/1]"},
      {"Batch", 3, {7}, "[A 3/3][A 3/3][A 1/1]"},
      {"Batch", 1, {2}, "[A 1/1][A 1/1]"},
      {"Single", 2, {3}, "[A 1][A 1/1][A 1/1]"},
      {"Continuous", 3, {5}, "[A 2][A 1/1][A 1][A 1/1]"},
      {"Continuous", 1, {3}, "[A 3/1]"},
      {"Interval", JobOptions::kAtEndOfJob, {5, 5}, "[A 5][B 5/5]"},
      {"Interval", JobOptions::kAfterCopies, {2, 3}, "[A 2/2][B 3/3]"},
      {"Interval", 250, {601}, "[A 249][A 1/1][A 249][A 1/1][A 100][A 1/1]"},
      {"Interval", 3, {0, 1}, "[B 1/1]"},
  };
  for (const auto& test : kCases) {
    UseCutter(test.modes, test.interval);
    char field[] = "A";
    for (const uint32_t copies : test.pages) {
      PrintPage(field, copies);
      ++field[0];
    }
    EXPECT_EQ(EndDocument(), test.issues) << test.modes << " " << test.interval;
    EXPECT_EQ(Device().GetJobOptions().interval, test.interval);
  }
}

TEST_F(Quantities, TheActionCanAlsoFollowEachPage) {
  UseCutter("Interval", 3);
  Device().GetPrivateDevmode().SetFlag(PrivateFlag::ActionAfterEachPage, true);
  PrintPage("A", 4);
  PrintPage("B", 3);
  EXPECT_EQ(EndDocument(), "[A 3/3][A 1/1][B 3/3]");
}

TEST_F(Quantities, ACopiesTimesCountJobIsOneIssueForEachPage) {
  UseCutter("Batch", JobOptions::kAtEndOfJob);
  Device().SetJobFlags(JobFlag::CopiesTimesCount);
  Device().SetPageCount(4);
  PrintPage("A", 2);
  PrintPage("B", 2);
  EXPECT_EQ(EndDocument(), "[A 2x4][B 2x4/8]");
}

TEST_F(Quantities, TheKindOfAnEarlierJobDoesNotSwitchTheCutterLogicOff) {
  UseCutter("Continuous", 2);
  Device().SetJobFlags(JobFlag::CopiesTimesCount);
  PrintPage("A", 2);
  EXPECT_EQ(EndDocument(), "[A 2/2]");
  Device().StartDoc();
  PrintPage("B", 2);
  EXPECT_EQ(EndDocument(), "[B 1][B 1/1]");
}

TEST_F(Quantities, AFormatPageIsWrittenAtOnce) {
  UseCutter("Interval", 2);
  Device().SetJobFlags(JobFlag::StaticFields);
  PrintPage("A", 3);
  EXPECT_EQ(TakeOutput(), "(start)(setup)[A 3/2 m8]");
  PrintPage("B", 3);
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(EndDocument(), "[B 2/2 m16][B 1/1 m16]");
}

TEST_F(Quantities, AnApplicationCanKeepTheControllerOut) {
  UseCutter("Interval", 3);
  Device().GetApplicationState().options = PrivateOption::NoQuantityControl;
  PrintPage("A", 7);
  EXPECT_EQ(EndDocument(), "[A 7/3]");
}

TEST_F(Quantities, ACardIsHeldUntilItsBackIsDrawn) {
  devmode_->dmDuplex = DMDUP_VERTICAL;
  UseCutter("Interval", 2);
  for (const char* side : {"A", "B", "C"}) PrintPage(side, 2);
  EXPECT_EQ(EndDocument(), "[A|B 2/2][C| 2/2]");
}

TEST_F(Quantities, APageIsIssuedWithTheFlagsThatItWasSentWith) {
  UseCutter("Interval", 2);
  PrivateDevmode& block = Device().GetPrivateDevmode();
  Device().Draw("A");
  block.SetFlag(PrivateFlag::Inverse, true);
  FinishPage();
  block.SetFlag(PrivateFlag::Inverse, false);
  Device().Draw("B");
  EXPECT_FALSE(block.HasFlag(PrivateFlag::Inverse));
  FinishPage();
  EXPECT_EQ(EndDocument(), "[A 1!][B 1/1]");
}

TEST_F(Quantities, AHeldPageKeepsItsFieldsWhenALaterPageIsDropped) {
  // A page of bitmaps alone is dropped unprepared, and so the held page stays the job's last.
  UseCutter("Interval", JobOptions::kAtEndOfJob);
  PrintPage("A", 2);
  Device().RemovePrintedFields();
  Device().DropPage();
  EXPECT_EQ(EndDocument(), "[A 2/2]");

  UseCutter("Interval", 2);
  PrintPage("A", 1);
  Device().Draw("B");
  Device().DropPage();
  EXPECT_TRUE(Device().GetCurrentFieldList().GetFields().empty());
  EXPECT_EQ(EndDocument(), "[A 1]");
}

TEST_F(Quantities, StartingTheNextJobIssuesThePageWithoutAnEndOfJobCut) {
  UseCutter("Interval", JobOptions::kAtEndOfJob);
  PrintPage("A", 2);
  Device().StartNextJob();
  PrintPage("B", 2);
  EXPECT_EQ(EndDocument(), "[A 2](end)(start)[B 2/2]");
}

TEST_F(Quantities, CountingGoesOnAcrossAResetAndTheNewSettingsOutlastTheJob) {
  UseCutter("Interval", 3);
  PrintPage("A", 2);
  devmode_.SetPrivateText(0, "new");
  ResetPdev();
  const PrivateDevmode::Contents fresh = Device().GetPrivateDevmode().GetContents();
  PrintPage("B", 2);
  EXPECT_EQ(EndDocument(), "[A 2](setup)[B 1/1][B 1/1]");
  EXPECT_EQ(Device().GetPrivateDevmode().GetContents(), fresh);
}

TEST_F(Quantities, AnActionRulesOutKindsOfJobUnlessThePrinterDoesItOnEveryLabel) {
  const Flags kRestricted =
      Flags(ActionRestriction::Serialization) | ActionRestriction::TemplateFile;
  UseCutter("Continuous", 2);
  EXPECT_EQ(LabelQuantityController::QueryCutCapability(Device()), kRestricted);
  Device().SetAction(PostPrintAction::Cut, 1);
  EXPECT_TRUE(LabelQuantityController::QueryCutCapability(Device()).IsEmpty());
  Device().SetAction(static_cast<PostPrintAction>(200), 2);
  EXPECT_TRUE(LabelQuantityController::QueryCutCapability(Device()).IsEmpty());
}

}  // namespace
}  // namespace kestrun
