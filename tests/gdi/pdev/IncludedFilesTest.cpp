#include <gmock/gmock.h>
#include <sys/stat.h>

#include "settings/printer/PrinterSettingsBounds.h"
#include "standin/kernel/Controls.h"
#include "tests/gdi/support/DriverTest.h"

namespace kestrun {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class IncludedFilesTest : public DriverTest {
 protected:
  // The job's first command string names the file.
  static std::string NamingInDevmode(std::string_view path) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char c : "^?" + std::string(path)) {
      hex += kDigits[static_cast<uint8_t>(c) >> 4];
      hex += kDigits[c & 0xF];
    }
    return "private 0 " + hex + "00\n";
  }
};

// A pipe would hold the job for as long as nobody writes into it; the label prints without it.
TEST_F(IncludedFilesTest, ADevmodeCommandStringThatNamesAPipeIsRefusedAndTheLabelPrints) {
  ASSERT_EQ(mkfifo(standin::HostPath(u"C:\\pipe").c_str(), 0600), 0);
  standin::PutFile(u"C:\\setup", "SETUP");
  const std::string drawing = "font \"Sample Font 2\" 20\ntext 203 406 \"HELLO\"\n";

  const JobResult from_file = PlayPage(drawing, NamingInDevmode("C:\\setup"));
  EXPECT_THAT(from_file.bytes, HasSubstr("SETUP"));
  CloseDc();
  const JobResult from_pipe = PlayPage(drawing, NamingInDevmode("C:\\pipe"));
  EXPECT_THAT(from_pipe.stream, HasSubstr("HELLO"));
  EXPECT_THAT(from_pipe.bytes, Not(HasSubstr("SETUP")));
  EXPECT_THAT(standin::LoggedErrors(),
              Contains(HasSubstr("An included file is no ordinary file on a disk.")).Times(1));
}

// The job's command strings and its bar codes pay for what they include from one budget, which
// lasts the whole document, through the jobs that it starts within itself. Each inclusion here
// costs a quarter of it: a file of padding names the one that holds the bar code's data.
TEST_F(IncludedFilesTest, ADocumentIncludesFilesFromOneBudgetAndTheNextDocumentFromItsOwn) {
  const std::string label = "LABEL";
  const std::string naming = "^?C:\\label";
  std::string padded = naming;
  padded.resize(kMaxIncludedBytesPerJob / 4 - label.size(), ' ');
  standin::PutFile(u"C:\\label", label);
  standin::PutFile(u"C:\\padded", padded);
  const std::string page =
      "page\n"
      "text 10 100 \"^?C:\\\\padded\"\n"
      "text 10 300 \"^?C:\\\\padded\"\n"
      "end-page\n";
  const std::string next_job = "escape 11005\n";

  // The first job's start, its page, the second job's start: the second page is refused.
  const JobResult result =
      Play(NamingInDevmode("C:\\padded") + "font \"Sample-Code 128\" 40\n" + "doc\n" + page +
           next_job + page + "end-doc\n" + "doc\n" + page + "end-doc\n");
  size_t labels = 0;
  for (size_t at = result.bytes.find(label); at != std::string::npos;
       at = result.bytes.find(label, at + 1)) {
    ++labels;
  }
  EXPECT_EQ(labels, 4 + 3);
  EXPECT_THAT(standin::LoggedErrors(),
              Contains(HasSubstr("The files that a job includes are larger than 32 MiB together."))
                  .Times(1));
}

}  // namespace
}  // namespace kestrun
