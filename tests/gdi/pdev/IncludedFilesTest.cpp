#include <gmock/gmock.h>
#include <sys/stat.h>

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

}  // namespace
}  // namespace kestrun
