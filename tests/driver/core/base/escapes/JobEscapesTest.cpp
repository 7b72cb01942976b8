/*
 * Sends the escapes that steer a whole job, such as copies, flags, raw data and options, and
 * checks both the state they leave and the output. The output is made of readable tokens, so a
 * test can compare a document as one string, with [A 1] for a label with field A. A document runs
 * from StartDoc through PrintPage to EndDocument, while commands that need no document are read
 * with TakeOutput alone.
 */
#include <gmock/gmock.h>

#include <functional>

#include "foundation/diagnostics/DamagedData.h"
#include "settings/printer/PrinterEventLog.h"
#include "standin/kernel/Controls.h"
#include "tests/driver/core/base/support/DeviceTest.h"
#include "tests/driver/core/base/support/EscapeRecord.h"
#include "tests/driver/core/base/support/TemplateRecords.h"

namespace kestrun {
namespace {

class JobEscapes : public DeviceTest {
 protected:
  int32_t Send(uint32_t code, ByteView input = {}) { return Device().Escape(code, input, {}); }
  const ApplicationState& State() { return Device().GetApplicationState(); }

  void PrintPage(const std::string& field) {
    Device().Draw(field);
    FinishPage();
  }
  // EndDoc has to come first, or the output would lack what is written at the end of the document.
  std::string EndDocument() {
    Device().EndDoc();
    return TakeOutput();
  }
};

// A quantity of 0 is raised to 1 and one above the limit is cut to it, while a limit of 0 sets no
// bound. Both -1 and -2 mean unlimited and count as one copy, but -3 is merely too small.
TEST_F(JobEscapes, SetCopyCountAnswersTheCopiesInEffect) {
  const struct {
    int limit, asked, copies;
    bool unlimited;
  } cases[] = {{100, 0, 1, false}, {100, 7, 7, false},  {100, 101, 100, false},  {100, -1, 1, true},
               {100, -2, 1, true}, {100, -3, 1, false}, {0, 32767, 32767, false}};
  for (const auto& each : cases) {
    // Each round needs a device that starts with the new limit and without the quantity of the
    // round before.
    ClosePdev();
    UseSample("Sample DPL 203", "[Method]\nCopies.Limit=" + std::to_string(each.limit));
    Bytes answer(2);
    EXPECT_EQ(Device().Escape(17, WordRecord(each.asked), answer), 1);
    EXPECT_EQ(WordAt(answer, 0), each.copies) << each.asked;
    EXPECT_EQ(Device().IsQuantityUnlimited(), each.unlimited) << each.asked;
  }
  // The limit is still 0 from the last case, so it is the largest signed word that cuts 40000 to
  // 32767.
  EXPECT_EQ(Send(11015, DwordRecord(40000)), 1);
  EXPECT_EQ(Device().GetCopies(), 32767U);
}

TEST_F(JobEscapes, ALaterQuantityReplacesAnUnlimitedOne) {
  Device().StartDoc();
  EXPECT_EQ(Send(11004, WordRecord(0x1)), 1);
  // The two codes set different numbers. The 5 of 11006 outlasts the later 11015, and both appear
  // in the label as 3x5.
  for (const uint32_t code : {11006, 11015}) {
    EXPECT_EQ(Send(code, DwordRecord(-1)), 1);
    EXPECT_TRUE(Device().IsQuantityUnlimited());
    Send(code, DwordRecord(code == 11006 ? 5 : 3));
    EXPECT_FALSE(Device().IsQuantityUnlimited());
  }
  PrintPage("A");
  EXPECT_EQ(EndDocument(), "(start)(setup)[A 3x5](end)");
}

TEST_F(JobEscapes, TheNextJobHasNoFlagsAndNoSetUp) {
  Device().StartDoc();
  Send(11004, WordRecord(0x2));
  PrintPage("A");
  // This ends the job within the document: (end)(start) appears between the labels, the second
  // start has no (setup), and the m8 that came with flag 0x2 is gone.
  EXPECT_EQ(Send(11005), 1);
  PrintPage("B");
  EXPECT_EQ(EndDocument(), "(start)(setup)[A 1 m8](end)(start)[B 1](end)");
}

TEST_F(JobEscapes, FourEscapesAnnounceALabelApplication) {
  for (const auto& [code, result] : {std::pair{11000, 4}, {11001, 1}, {11004, 1}, {11025, 0}}) {
    // Closing the device keeps a flag set by one code from being mistaken for the work of the
    // next.
    ClosePdev();
    EXPECT_EQ(Send(code, WordRecord(0)), result);
    EXPECT_TRUE(State().label_application) << code;
    EXPECT_EQ(State().serial_substitution, code == 11025);
  }
}

TEST_F(JobEscapes, PassthroughDataPrecedesItsLabel) {
  Device().StartDoc();
  // The count of 3 ends at byte 5, just where the further text begins, so that text must not be
  // sent. The answer is the count.
  EXPECT_EQ(Send(19, EscapeRecord::Counted("one").Text(5, "beyond the count")), 3);
  Device().Draw("A");
  // This arrives after A was drawn and still goes out before the label, directly behind the first
  // piece.
  EXPECT_EQ(Send(11029, EscapeRecord::Counted("+two")), 4);
  FinishPage();
  EXPECT_EQ(EndDocument(), "(start)(setup)one+two[A 1](end)");
}

TEST_F(JobEscapes, RawOutputReplacesAllThatTheDeviceWouldWrite) {
  Device().StartDoc();
  // The document was started and A drawn before any raw data came, yet neither may show in the
  // output.
  Device().Draw("A");
  EXPECT_EQ(Send(15001, EscapeRecord::Counted("raw")), 3);
  EXPECT_EQ(Send(15001, EscapeRecord::Counted(" data")), 5);
  FinishPage();
  EXPECT_EQ(EndDocument(), "raw data");
}

TEST_F(JobEscapes, SendsCommandsAtOnce) {
  EXPECT_EQ(Send(15010), 1);
  EXPECT_EQ(Send(15040), 1);
  EXPECT_EQ(TakeOutput(), "(cancel)(setup)");
}

TEST_F(JobEscapes, SwitchesTheHandlingOfTextAndMarkup) {
  // Any of the low four bits switches the drawing flag on. The text flag needs the next four bits
  // to be exactly 1, so 0x12 sets both flags and 0x20 sets neither.
  for (const uint32_t bits : {0x01, 0x08, 0x10, 0x12, 0x20}) {
    EXPECT_EQ(Send(11021, DwordRecord(bits)), 1);
    EXPECT_EQ(Device().GetEscapeDrawingFlag(), bits % 16 != 0) << bits;
    EXPECT_EQ(Device().GetEscapeTextFlag(), bits / 16 == 1) << bits;
  }
  EXPECT_EQ(Send(11037, EscapeRecord().Byte(8, 0x01)), 1);
  EXPECT_FALSE(State().xml_markup);
  // All bits but the lowest are set here, which shows that the lowest alone switches markup off.
  Send(11037, EscapeRecord().Byte(8, 0xFE));
  EXPECT_TRUE(State().xml_markup);
  EXPECT_EQ(Send(15041, EscapeRecord(1)), 1);
  EXPECT_FALSE(State().xml_markup);
}

TEST_F(JobEscapes, KeepsWhatTheApplicationHandsOver) {
  Send(11032, MakeTemplateRecord(0, "system=old"));
  Send(11032, MakeTemplateRecord(0, "system=new"));
  // Only the first 8 of the 12 bytes are kept. 0x100 is stored low byte first and so appears as 0,
  // 1, 0, 0.
  Send(11033, EscapeRecord(12).Word(2, 8).Dword(4, 0x100));
  Send(11044, DwordRecord(1));
  Send(11051, DwordRecord(8));
  Send(11012, EscapeRecord::Sized(12).Word(4, 1).Dword(8, -3));
  // The second number is the upper half of the 64-bit value: 2 * 2^32 + 1 is 0x200000001.
  Send(19902, EscapeRecord().Dword(0, 1).Dword(4, 2));

  EXPECT_EQ(State().template_record->GetAttribute("system"), "new");
  EXPECT_EQ(State().reading_order_record, (Bytes{0, 0, 8, 0, 0, 1, 0, 0}));
  EXPECT_TRUE(State().options.Has(PrivateOption::NoQuantityControl));
  EXPECT_EQ(Device().GetCurrentSurfaceKind(), SurfaceKind::UV);
  EXPECT_EQ(Pdev().TakeTextOutModifier()->increment, -3);
  EXPECT_EQ(Pdev().GetApplicationValue(), 0x200000001U);
}

// 12002 gives back the word it was sent, and 15023 answers 1 only when it has input. None of the
// codes may write output or start a document.
TEST_F(JobEscapes, EscapesForOtherLanguagesOnlyAnswer) {
  const struct {
    uint32_t code;
    EscapeRecord input;
    int32_t result;
  } cases[] = {
      {12002, WordRecord(7), 7},    {12002, EscapeRecord(), 0},  {12010, EscapeRecord(), 1},
      {11027, EscapeRecord(), 1},   {11027, DwordRecord(9), 1},  {15021, EscapeRecord(1), 1},
      {15022, EscapeRecord(40), 1}, {15023, EscapeRecord(1), 1}, {15023, EscapeRecord(), 0}};
  for (const auto& each : cases) EXPECT_EQ(Send(each.code, each.input), each.result) << each.code;
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_FALSE(Device().GetProgress().started);
}

TEST_F(JobEscapes, FiltersJobFlagsByWhatTheCutterRulesOut) {
  UseSample("Sample DPL 300",
            "[Features]\nAction.Cut.RestrictedMethods=Serialization,TemplateFile");
  // The restriction is already in the settings here, yet 0x103 comes back whole, while 0x007 loses
  // 0x002. Once the cut is set, 12003 takes 0x001 and 0x100 out of 0x123 and leaves 0x022.
  EXPECT_EQ(Send(12000, WordRecord(0x103)), 0x103);
  EXPECT_EQ(Send(12000, WordRecord(0x007)), 0x005);
  Device().SetAction(PostPrintAction::Cut, 5);
  EXPECT_EQ(Send(12003, WordRecord(0x123)), 0x022);
}

// Test 1 sleeps 100 ms per round. A count of 0 must answer 0 without dividing by it, and a huge
// count stops after 10 seconds, or 100 rounds, hence 300 + 10000 ms in all. An unknown test
// returns at once whatever its count.
TEST_F(JobEscapes, TheTimingTestAnswersTheMeanAndEndsInTime) {
  const auto time = [this](int test, int64_t count) {
    return Send(16001, DwordRecord(test).Dword(4, count));
  };
  const DWORD start = GetTickCount();
  EXPECT_EQ(time(1, 0), 0);
  EXPECT_EQ(time(1, 3), 100);
  EXPECT_EQ(GetTickCount() - start, 300U);
  EXPECT_EQ(time(1, 0xFFFFFFFF), 100);
  EXPECT_EQ(GetTickCount() - start, 10300U);
  EXPECT_EQ(time(99, 0xFFFFFFFF), 0);

  Device().StartDoc();
  for (const int test : {2, 3, 4, 5}) EXPECT_EQ(time(test, 2), 0);  // the clock stands still
  PrintPage("A");
  EXPECT_EQ(EndDocument(), "(start)(setup)[A 1](end)");
}

TEST_F(JobEscapes, TheTimingTestsOfADocumentShareOneBudget) {
  // The scope has to last through the whole test so that the report on the spent budget reaches
  // the event log.
  const DamagedDataLogScope scope(Pdev().GetEventLog().get());
  const auto sleep = [this](int64_t count) { return Send(16001, DwordRecord(1).Dword(4, count)); };
  // Each Sleep of the test moves the stand-in's clock on by 100 ms.
  const auto count_sleeps = [](const std::function<void()>& work) {
    const DWORD start = GetTickCount();
    work();
    return (GetTickCount() - start) / 100;
  };
  Device().StartDoc();
  // Each of the first three calls stops after its own 10 seconds, or 100 sleeps, whatever larger
  // count it asks for. Together they use up the 30 seconds of the document, so the last two calls
  // answer 0 without sleeping.
  EXPECT_EQ(count_sleeps([&] {
              EXPECT_EQ(sleep(250), 100);
              EXPECT_EQ(sleep(1000), 100);
              EXPECT_EQ(sleep(0xFFFFFFFF), 100);
              EXPECT_EQ(sleep(1), 0);
              EXPECT_EQ(sleep(1000), 0);
            }),
            300U);
  // Two calls were refused, but only one error is logged.
  EXPECT_THAT(standin::LoggedErrors(), testing::ElementsAre(testing::HasSubstr("timing tests")));
  Device().EndDoc();

  // A new document starts with a fresh budget, so both sleeps take place.
  Device().StartDoc();
  EXPECT_EQ(count_sleeps([&] { EXPECT_EQ(sleep(2), 100); }), 2U);
  Device().EndDoc();
}

}  // namespace
}  // namespace kestrun
