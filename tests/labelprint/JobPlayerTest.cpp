/*
 * Plays parsed jobs against a fake driver and checks what is printed, what is reported and which
 * failures stop the work. Play hands the statements to PlayJob, with print data going to output_
 * and answers and errors to messages_. The fake prints the bounds of a page's ink in brackets,
 * right and bottom edge exclusive, so a drawing can be checked by its place alone. RunWith enters
 * one level higher, at the command line, and names a driver library that cannot be loaded.
 */
#include "tools/labelprint/JobPlayer.h"

#include <gmock/gmock.h>

#include <cstring>
#include <sstream>

#include "tests/standin/support/FakeDriver.h"
#include "tests/standin/support/StandInTest.h"
#include "tools/labelprint/CommandLine.h"
#include "tools/labelprint/JobParser.h"

namespace kestrun {
namespace {

using namespace labelprint;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class Labelprint : public StandInTest {
 protected:
  bool Play(std::string_view text, const std::string& path = "a.job") {
    return PlayJob(ParseJob(text, path), driver_, output_, messages_);
  }

  // Answers the host's path.
  static std::string Put(const std::u16string& name, std::string_view contents) {
    standin::PutFile(u"C:\\Jobs\\" + name, contents);
    return standin::HostPath(u"C:\\Jobs\\" + name);
  }

  ExitStatus RunWith(const std::vector<std::string>& arguments) {
    // Just the messages are cleared; output_ gathers over the runs, so one check at the end covers
    // them all.
    messages_.str("");
    return labelprint::Run(arguments, KESTRUN_BIN_DIR "/missing.so", output_, messages_);
  }

  FakeDriver fake_;
  // Declared after fake_, so it is destroyed first, while the fake still exists.
  standin::DriverModule driver_{FakeDriver::Exports()};
  std::ostringstream output_;
  std::ostringstream messages_;
};

TEST_F(Labelprint, EachDrawingStatementMarksItsPlace) {
  // Two pixels, white and black: stretched to 20 x 5 at (10, 10), the ink fills the right half,
  // from x = 20. The picture is named without a folder and found beside the job.
  Put(u"dot.pbm", "P4 2 1\n\x40");
  // A line of width 3 along y = 20 covers 19 to 21. The H ends at y = 100, so a text is placed by
  // its baseline. In the last case the fill at (7, 3) reaches x = 8 and shows that the clip to
  // 2..5 is gone.
  const std::pair<const char*, const char*> cases[] = {
      {"fill 1 2 3 4", "1,2,4,6"},
      {"line 10 20 30 20 3", "10,19,30,22"},
      {"frame 10 20 30 40 1", "10,20,40,60"},
      {"ellipse 10 20 31 41 1", "10,20,41,61"},
      {"image 10 10 20 5 \"dot.pbm\"", "20,10,30,15"},
      {"font \"Arial\" 40\ntext 100 100 \"H\"", "104,71,126,100"},
      {"fill 0 0 9 9\ncolor FFFFFF\nfill 0 0 9 5", "0,5,9,9"},
      {"clip 2 2 3 3\nfill 0 0 9 9\nclip none\nfill 7 3 1 1", "2,2,8,5"},
  };
  for (const auto& [statements, bounds] : cases) {
    output_.str("");
    // The job gets its full host path here, since the default path would not lead to the picture.
    EXPECT_TRUE(
        Play(std::string("doc\npage\n") + statements + "\nend-page\nend-doc", Put(u"a.job", "")));
    EXPECT_EQ(output_.str(), std::string("[") + bounds + "]") << statements;
  }
  EXPECT_EQ(messages_.str(), "");
}

TEST_F(Labelprint, AResetHandsOverTheDevmodeAsItNowStands) {
  EXPECT_TRUE(
      Play("printer \"Sample DPL 600\"\ndevmode copies 3\ndoc\ndevmode resolution 300\n"
           "private 2 ABCD\nreset\ndevmode copies 4"));
  DEVMODEW devmode;
  std::memcpy(&devmode, fake_.last_devmode.data(), sizeof devmode);
  // The copies set before the document are kept, and the 4 that follows the reset has not reached
  // the driver.
  EXPECT_EQ(devmode.dmCopies, 3);
  EXPECT_EQ(devmode.dmPrintQuality, 300);
  EXPECT_EQ(devmode.dmYResolution, 300);
  // The two private bytes start at offset 2 of the data behind the DEVMODEW, so CD lands at offset
  // 3.
  EXPECT_EQ(fake_.last_devmode.at(sizeof devmode + 3), 0xCD);
}

TEST_F(Labelprint, AnswersArePrintedInHexadecimal) {
  EXPECT_TRUE(Play(R"(
      setting "K" "S" string "a"
      setting "K" "D" dword 0x1FF
      show "K" "S"
      show "K" "D"
      show "K" "X"
      escape 0x10 ab01 out 3
      escape 8)"));
  // A string is stored in UTF-16 with its terminator, a dword with its low byte first. The
  // escape's line gives code, result and the whole output buffer of three bytes, of which the last
  // was left 0. A value that is absent is an answer and no failure.
  EXPECT_EQ(messages_.str(),
            "value S 61000000\nvalue D FF010000\nvalue X absent\nescape 16 2 AB0100\nescape 8 0\n");
}

TEST_F(Labelprint, AFailedCallOrALoggedErrorFailsTheJobButDoesNotEndIt) {
  // Logs an error while the text is being drawn, so that it is reported under the line of that
  // statement.
  fake_.during_text = [](FONTOBJ&) {
    const WCHAR* text = u"jammed";
    const HANDLE log = RegisterEventSourceW(nullptr, u"Driver");
    ReportEventW(log, EVENTLOG_ERROR_TYPE, 0, 0, nullptr, 1, 0, &text, nullptr);
    DeregisterEventSource(log);
  };
  EXPECT_FALSE(Play("page\ndoc\npage\ntext 5 50 \" \"\nend-doc"));
  EXPECT_EQ(messages_.str(), "a.job:1: StartPage failed\na.job:4: error: jammed\n");
  // The text is a space: the page is printed but has no ink.
  EXPECT_EQ(output_.str(), "[]");
}

TEST_F(Labelprint, WithoutADeviceContextOnlyTheOtherStatementsRun) {
  fake_.refused = {"EnablePDEV"};
  EXPECT_FALSE(Play("doc\nfill 1 1 1 1\nshow \"\" \"X\""));
  // The failure is reported once, at doc. The fill is passed over in silence, and show works
  // because it needs no device context.
  EXPECT_EQ(messages_.str(), "a.job:1: CreateDC failed\nvalue X absent\n");
}

TEST_F(Labelprint, BadInputPrintsNothingAndLeavesTheOutputFileAlone) {
  using Arguments = std::vector<std::string>;
  for (const Arguments& arguments : {Arguments{}, {"a", "b"}, {"a", "-o"}, {"--fast", "a"}}) {
    EXPECT_EQ(RunWith(arguments), ExitStatus::BadInput);
    EXPECT_THAT(messages_.str(), StartsWith("usage:"));
  }
  // The mistake is in the last line, behind a complete page: the job must be parsed to its end
  // before the output file is opened.
  const std::string bad = Put(u"bad.job", "doc\npage\nend-page\noops\n");
  EXPECT_EQ(RunWith({"-o", Put(u"out.dpl", "kept"), bad}), ExitStatus::BadInput);
  EXPECT_EQ(messages_.str(), bad + ":4: unknown statement 'oops'\n");
  EXPECT_EQ(standin::FileContents(u"C:\\Jobs\\out.dpl"), "kept");
  EXPECT_EQ(RunWith({bad + ".missing"}), ExitStatus::BadInput);

  const std::string good = Put(u"good.job", "doc\n");
  // A job is no list of models, which counts as bad input. The same job alone is valid, so that
  // run gets as far as loading the driver and ends as Failed.
  EXPECT_EQ(RunWith({"--models", good, good}), ExitStatus::BadInput);
  EXPECT_EQ(RunWith({good}), ExitStatus::Failed);
  EXPECT_THAT(messages_.str(), HasSubstr("missing.so"));
  EXPECT_EQ(output_.str(), "");
}

}  // namespace
}  // namespace kestrun
