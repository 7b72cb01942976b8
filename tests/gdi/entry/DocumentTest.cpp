/*
 * Drives documents through the device context and compares what they spool with an undisturbed
 * label, often one with a single rule. Many cases refuse, fail or crash a step and then print that
 * label again, so that state left behind shows as a difference. Page opens a document and page
 * where needed, EndDocument closes them and returns the stream, and after CloseDc the next use
 * starts with a new device context.
 */
#include <gmock/gmock.h>

#include "tests/gdi/support/DriverTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr char kRule[] = "line 203 203 406 203 1";

class Document : public DriverTest {
 protected:
  std::string PrintRule() {
    Page().DrawLine({203, 203}, {406, 203});
    return EndDocument();
  }
};

TEST_F(Document, ASecondStartIsRefusedAndAnAbortEndsTheJobNormally) {
  const std::string label = PrintRule();
  ASSERT_THAT(Records(label), SizeIs(1));
  CloseDc();

  Page().DrawLine({203, 203}, {406, 203});
  EXPECT_FALSE(Dc().StartDoc(TEXT("Second")));
  EXPECT_EQ(Device().GetDocumentName(), "Document");
  EXPECT_TRUE(Dc().EndPage() && Dc().AbortDoc());
  // The finished page survives the abort, and the stream equals that of a normal end.
  EXPECT_EQ(TakeStream(), label);
  EXPECT_THAT(standin::LoggedErrors(), IsEmpty());
}

TEST_F(Document, EachPageAndDocumentStartsAfresh) {
  Page().DrawLine({0, 0}, {50, 50});
  ASSERT_EQ(standin::PixelAt(*Surface(), 10, 10), 0U);
  Pdev().SetTextQuadrant(1);
  Dc().EndPage();
  Page();
  // A new page starts with blank pixels but keeps the text quadrant, which goes back to 0 with the
  // next document.
  EXPECT_EQ(standin::PixelAt(*Surface(), 10, 10), 1U);
  EXPECT_EQ(Pdev().GetTextQuadrant(), 1U);
  EndDocument();
  Page();
  EXPECT_EQ(Pdev().GetTextQuadrant(), 0U);
}

TEST_F(Document, GoesOnWithAnotherDevmodeAfterAReset) {
  const JobResult result =
      Play(std::string("doc\npage\n") + kRule + "\nend-page\ndevmode copies 3\nreset\ndoc\npage\n" +
           kRule + "\nend-page\nend-doc");
  EXPECT_THAT(result.messages, ::testing::EndsWith(":7: StartDoc failed\n"));
  EXPECT_THAT(result.stream, ::testing::ContainsRegex("Q0001\nE\n.*Q0003\nE\n$"));
  EXPECT_THAT(Records(result.stream), SizeIs(2));
}

TEST_F(Document, PagesAfterOneThatPrintsWithoutEndAreDroppedWithAllTheyHold) {
  const Lines rule = Records(PrintRule());
  Page().DrawLine({203, 203}, {406, 203});
  Device().GetApplicationState().copies_unlimited = true;
  ASSERT_TRUE(Dc().EndPage());
  Page().DrawLine({10, 400}, {300, 400});
  Dc().SelectFont(standin::MakeLogFont(TEXT("Sample-Code 128"), 100));
  Dc().TextOut({100, 600}, TEXT("123456"));
  EXPECT_EQ(Records(EndDocument()), rule);
  // The flag does not outlast its document, so the next one prints as usual.
  EXPECT_EQ(Records(PrintRule()), rule);
}

TEST_F(Document, ALabelThatTheSpoolerRefusesFailsItsPageAndNotTheNextDocument) {
  const std::string label = PrintRule();
  standin::LimitWriteSize(7);
  // Writes cut to 7 bytes must still add up to the same stream.
  EXPECT_EQ(PrintRule(), label);

  Page().DrawLine({10, 400}, {300, 400});
  standin::FailAlways("WritePrinter");
  EXPECT_FALSE(Dc().EndPage());
  EXPECT_EQ(GetLastError(), DWORD{standin::kInjectedError});
  EXPECT_THAT(standin::LoggedErrors(), ElementsAre(HasSubstr("Caught in [DrvSendPage]")));
  Dc().EndDoc();

  standin::StopFailing();
  EXPECT_EQ(PrintRule(), label);
}

TEST_F(Document, CanBeFollowedByAnotherWhenItsEndHasFailed) {
  constexpr size_t kJobEndCommand = 256;
  // With a command to send, the document's end has a write of its own for the failure below to
  // strike.
  JobDevmode().SetPrivateText(kJobEndCommand, "END");
  const std::string label = PrintRule();
  Page().EndPage();
  standin::FailOnce("WritePrinter");
  EXPECT_FALSE(Dc().EndDoc());
  TakeStream();
  EXPECT_EQ(PrintRule(), label);
}

TEST_F(Document, EachCrashCommandFailsOneCallAndTheNextDocumentPrints) {
  Model();
  Registry().SetBool("Settings:Fonts/Utility:: Driver Commands", true);
  const std::string label = PrintRule();
  const std::tuple<const WCHAR*, DWORD, const char*> cases[] = {
      {TEXT("CRASH NULL"), 487, "MiniDump"},
      {TEXT("CRASH ZERO"), 1359, "Division by zero."},
      {TEXT("CRASH STOP"), 1359, "prtdev::ExecuteDriverCommand"},
      {TEXT("CRASH BANG"), 1359, "BANG"},
  };
  size_t errors = 0;
  for (const auto& [command, code, report] : cases) {
    SCOPED_TRACE(report);
    Page().SelectFont(standin::MakeLogFont(TEXT("Sample-Driver Command"), 20));
    // The crash may surface in the text call or only when the page ends, so it is enough that one
    // of them fails. The error code is read before another call can replace it.
    EXPECT_FALSE(Dc().TextOut({50, 50}, command) && Dc().EndPage());
    EXPECT_EQ(GetLastError(), code);
    ASSERT_THAT(standin::LoggedErrors(), SizeIs(++errors));
    EXPECT_THAT(standin::LoggedErrors().back(), HasSubstr(report));
    EndDocument();
    EXPECT_EQ(PrintRule(), label);
  }
}

TEST_F(Document, NothingOfAFailedPageComesOutOnTheNext) {
  Model();
  Registry().SetBool("Settings:Fonts/Utility:: Driver Commands", true);
  const Lines rule = Records(PrintRule());
  Page().DrawLine({10, 400}, {300, 400});
  Dc().SelectFont(standin::MakeLogFont(TEXT("Sample-Driver Command"), 20));
  Dc().TextOut({50, 50}, TEXT("CRASH BANG"));
  EXPECT_FALSE(Dc().EndPage());
  // The document is still open here, so anything kept from the failed page would appear as a
  // further record.
  EXPECT_EQ(Records(PrintRule()), rule);
}

TEST_F(Document, NoFailingSystemCallLeaksOrSpoilsTheNextJob) {
  const std::string drawing = std::string(kRule) + "\nfont \"Sample Font 2\" 20\ntext 50 50 \"A\"";
  const std::string label = PlayPage(drawing).stream;
  const auto open_handles = standin::OpenHandles().size();
  // Each pass lets one later system call fail, from creating the device context to ending the
  // document. The loop ends at the first pass that makes fewer calls than that, so that nothing
  // failed in it.
  for (size_t call = 1;; ++call) {
    standin::ForgetCalls();
    standin::FailNthCall(call);
    const auto dc = standin::PrinterDC::Create(Driver());
    if (dc && dc->StartDoc() && dc->StartPage()) {
      dc->DrawLine({203, 203}, {406, 203});
      dc->EndDoc();
    }
    if (standin::LastFailedFunction().empty()) break;
    ASSERT_EQ(standin::HeldLockCount(), 0) << standin::LastFailedFunction();
  }
  standin::StopFailing();
  // Drops the partial output of the failed passes, which would otherwise stand in front of the
  // last label.
  standin::TakeSpooledBytes();
  EXPECT_EQ(standin::OpenHandles().size(), open_handles);
  EXPECT_EQ(PlayPage(drawing).stream, label);
}

TEST_F(Document, ItsFrameIsTracedWhenTheLogAsksForIt) {
  PrintRule();
  EXPECT_THAT(standin::LoggedEvents(), IsEmpty());

  ORegistry().SetDword(
      "LOCAL_MACHINE:Software\\Kestrun\\Drivers\\DebugLogMasks\\Kestrun Printer Driver", 1);
  CloseDc();
  PrintRule();
  char prefix[64];
  // The surface is the one that PrintRule has just used, with its address cut to 32 bits to match
  // the eight digits in the log.
  std::snprintf(prefix, sizeof prefix, "Thread:%08X pso:%08X Func: ", GetCurrentThreadId(),
                static_cast<uint32_t>(reinterpret_cast<uintptr_t>(Surface())));
  Lines trace;
  for (const auto& event : standin::LoggedEvents()) trace.push_back(standin::ToUtf8(event.text));
  const auto line = [&](const char* entry) { return HasSubstr(std::string(prefix) + entry); };
  EXPECT_THAT(trace, ElementsAre(line("DrvStartDoc"), line("DrvStartPage"), line("DrvSendPage"),
                                 line("DrvEndDoc")));
}

}  // namespace
}  // namespace kestrun
