// The real program with the real shared library, as a user runs them.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/driver/core/dpl/support/Readable.h"

namespace kestrun {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A file that cannot be opened reads as an empty string, so a missing expectation shows up as a
// difference in the comparison.
std::string ReadFile(const fs::path& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

class LabelprintProgram : public ::testing::Test {
 protected:
  LabelprintProgram() { fs::create_directories(folder_); }
  ~LabelprintProgram() override { fs::remove_all(folder_); }

  // Answers the exit status.
  int Print(const fs::path& job, const std::string& options = {}) {
    std::ostringstream command;
    // Streaming a path puts it in quotes, so folders with blanks in their names survive the shell.
    // Because of the cd, relative names such as test.job and label.dpl lie in the test's own
    // folder.
    command << "cd " << folder_ << " && " << fs::path(KESTRUN_BIN_DIR "/labelprint") << ' '
            << options << ' ' << job << " >stdout 2>stderr";
    const int status = std::system(command.str().c_str());
    output_ = Readable(ReadFile(folder_ / "stdout"));
    messages_ = ReadFile(folder_ / "stderr");
    // Answers -1, which no exit status can be, when the command did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int PrintText(const std::string& job, const std::string& options = {}) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // program reads it.
    std::ofstream(folder_ / "test.job") << job;
    return Print("test.job", options);
  }

  // The process id keeps test processes that run side by side out of each other's folder.
  const fs::path folder_ = fs::temp_directory_path() / ("labelprint-" + std::to_string(getpid()));
  std::string output_;
  std::string messages_;
};

// NAME.expected holds the Readable form of what NAME.job spools.
TEST_F(LabelprintProgram, EachStoredJobSpoolsItsExpectedBytes) {
  size_t jobs = 0;
  // Each path is a copy, because replace_extension below changes it in place.
  for (fs::path path : fs::directory_iterator(KESTRUN_SOURCE_DIR "/tests/gdi/jobs")) {
    if (path.extension() != ".job") continue;
    ++jobs;
    EXPECT_EQ(Print(path), 0) << messages_;
    EXPECT_EQ(output_, ReadFile(path.replace_extension(".expected"))) << path;
  }
  // Without this check a folder that holds no jobs would pass.
  EXPECT_GT(jobs, 0U);
}

TEST_F(LabelprintProgram, TheShippingLabelIsMadeOfThePrintersOwnObjects) {
  EXPECT_EQ(Print(KESTRUN_SOURCE_DIR "/examples/shipping.job", "-o label.dpl"), 0);
  EXPECT_EQ(output_ + messages_, "");
  const std::string label = Readable(ReadFile(folder_ / "label.dpl"));
  for (const char* record : {"12[0-9]+ORDER: 58213", "19[0-9SP]+BOISE ID 83702", "1X[0-9]+B[0-9]+",
                             "1X[0-9]+L[0-9]+", "1Y[0-9]+gfx0"}) {
    EXPECT_THAT(label, ::testing::ContainsRegex(std::string("\n") + record + "\n"));
  }
  // The logo is deleted from the printer once the label has it.
  EXPECT_THAT(label, ::testing::EndsWith("\nQ0001\nE\n<STX>xCGgfx0\n"));
}

TEST_F(LabelprintProgram, TheShippingLabelsDataFontsBecomeBarCodes) {
  EXPECT_EQ(Print(KESTRUN_SOURCE_DIR "/examples/shipping.job"), 0);
  EXPECT_THAT(output_, HasSubstr("\n1E4210001110128BHTS&D482019375506\n"));
  EXPECT_THAT(output_, HasSubstr("\n1W1D44000001903152,MA,https://example.com/t/482019375506\n"));
}

TEST_F(LabelprintProgram, TheRfidExampleWritesItsTag) {
  EXPECT_EQ(Print(KESTRUN_SOURCE_DIR "/examples/rfid.job"), 0);
  EXPECT_EQ(messages_, "");
  // Header 30, filter 3, partition 5, and the three numbers in 24, 20 and 38 bits.
  EXPECT_THAT(output_, HasSubstr("\n2W1x00000000100003074257BF7194E4000001A85\n"));
  EXPECT_THAT(output_, HasSubstr("<STX>KcRIN96\n"));
  // The bar code repeats the tag's numbers, which are 614141, 812345 and 6789. Behind 01 stand the
  // 8, the prefix 0614141, 12345 and a check digit 8; behind 21 stands 6789.
  EXPECT_THAT(output_, HasSubstr("\n1E6306000300020C&G0180614141123458216789\n"));
}

TEST_F(LabelprintProgram, ACrashInTheDriverFailsTheJobButTheRestIsPrinted) {
  // The failed document makes the exit status 1, although the one after it prints to its end.
  EXPECT_EQ(PrintText(R"(setting "Settings/Fonts" "Utility: Driver Commands" hex 01
                         doc
                         page
                         font "Sample-Driver Command" 20
                         text 50 50 "CRASH NULL"
                         end-doc
                         doc
                         page
                         font "Sample Font 2" 20
                         text 50 50 "AFTERWARDS"
                         end-doc)"),
            1);
  EXPECT_THAT(messages_, HasSubstr("Caught in [Drv"));
  EXPECT_THAT(output_, ::testing::EndsWith("AFTERWARDS\nQ0001\nE\n"));
}

TEST_F(LabelprintProgram, AMistakeInTheJobGivesItsPlaceAndPrintsNothing) {
  EXPECT_EQ(PrintText("doc\npage\nfill 0 0 9 9\nend-doc\nline 1 2 three 4 1\n"), 2);
  EXPECT_THAT(messages_, ::testing::StartsWith("test.job:5: "));
  EXPECT_EQ(output_, "");
  EXPECT_EQ(PrintText("doc\nend-doc\n", "--no-such-option"), 2);
}

}  // namespace
}  // namespace kestrun
