#include "settings/printer/FunctionCharacters.h"

#include <sys/stat.h>

#include "foundation/diagnostics/DamagedData.h"
#include "settings/printer/IncludedFileBudget.h"
#include "settings/printer/PrinterSettingsBounds.h"
#include "standin/kernel/Controls.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using namespace std::string_literals;

class CommandText : public StandInTest {
 protected:
  static void Expect(std::initializer_list<std::pair<std::string, std::string>> cases,
                     uint8_t character_set = 0) {
    for (const auto& [text, bytes] : cases) {
      EXPECT_EQ(ExpandFunctionCharacters(text, '^', character_set), bytes) << text;
    }
  }
};

TEST_F(CommandText, ExpandsSequences) {
  Expect({
      {"^<STX>L^M", "\2L\r"},
      {"^<nul>^<Us>^<sp>^<DEL>", "\0\x1F \x7F"s},
      {"^#1B^#0a^#g1^#FF", "\x1B\n\1\xFF"},
      {"^@^[^_^0^^", "\0\x1B\x1F\0^"s},
      {"^a^5 ^?", "^a^5 ^?"},
      {"^M^\"^M^\"", "\r^M^\""},
      {"^<ABCD>^<>^<X^M>", "<ABCD><><X\r>"},
  });
}

TEST_F(CommandText, StopsAtWhatIsCutShort) {
  Expect(
      {{"A^", "A"}, {"A^<AB", "A"}, {"A^#", "A\0"s}, {"A^#4", "A\0"s}, {"A\0B"s, "A"}, {"", ""}});
}

TEST_F(CommandText, DropsLineBreaksOnRequest) {
  Expect({
      {"A\r\nB\r\n", "A\r\nB\r\n"},
      {"^-A\r\nB\r\n", "A\r\nB"},
      {"^&A\r\nBC\r\n", "ABC\r\n"},
      {"A\n^&B\nC^M^-\n", "A\nBC\r"},
      {"^-Q0001\rE", "Q0001\rE"},
      {"^&A\r\nE", "AE"},
  });
}

TEST_F(CommandText, TheFunctionCharacterCanBeAnotherOrNone) {
  EXPECT_EQ(ExpandFunctionCharacters("~M^M~~", '~'), "\r^M~");
  EXPECT_EQ(ExpandFunctionCharacters("^?^M\r\n", '\0'), "^?^M\r\n");
}

TEST_F(CommandText, TrailBytesAreNeverInterpreted) {
  constexpr uint8_t kShiftJis = 128;
  Expect({{"\x83^M^M", "\x83^M\r"}, {"^#83^#41", "\x83^#41"}, {"\x83", "\x83"}}, kShiftJis);
  Expect({{"\x83^M", "\x83\r"}});
}

// Each unknown name is given back as it stands. An included file may hold 16 MiB of them; a search
// for each one's closing bracket through the rest of this text would read 6 * 10^12 bytes.
TEST_F(CommandText, ReadsALongTextOfUnknownNamesOnce) {
  constexpr size_t kNames = 2'000'000;
  std::string text;
  std::string bytes;
  for (size_t i = 0; i < kNames; ++i) {
    text += "^<X";
    bytes += "<X";
  }
  EXPECT_EQ(ExpandFunctionCharacters(text + "^<LF>", '^'), bytes + "\n");
  EXPECT_EQ(ExpandFunctionCharacters(text + ">^<X", '^'), bytes + ">");
}

TEST_F(CommandText, IncludesFiles) {
  standin::PutFile(u"C:\\my setup.txt", "^Bn\r\n\0ignored"s);
  standin::PutFile(u"C:\\outer.txt", "^?C:\\my setup.txt\r\n");
  standin::PutFile(u"C:\\self.txt", "^?C:\\self.txt");
  standin::PutFile(u"C:\\empty.txt", "");
  Expect({
      {"^? \"C:\\my setup.txt\" ", "\2n\r\n"},
      {"^?C:\\outer.txt", "\2n\r\n"},
      {"^?C:\\self.txt", ""},
      {"^?C:\\empty.txt", ""},
      {"^?C:\\missing.txt", ""},
  });
  standin::FailAlways("ReadFile");
  Expect({{"^?C:\\my setup.txt", ""}});
}

// Each inclusion at its bound is read; one past it is refused and logged, and the text after it
// is expanded as before.
TEST_F(CommandText, InclusionsStopAtTheirBoundsAndTheRefusalIsLogged) {
  OEventLog log("Command text", "Mask");
  const DamagedDataLogScope scope(&log);
  const std::string largest(kMaxIncludedFileBytes, 'x');
  standin::PutFile(u"C:\\largest.txt", largest);
  standin::PutFile(u"C:\\larger.txt", largest + 'x');
  // A chain one longer than the bound: each file includes the next, and the last one is text.
  const auto link = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  for (int n = 1; n <= kMaxInclusions + 1; ++n) {
    const std::string name = "C:\\chain\\" + link(n);
    standin::PutFile(std::u16string(name.begin(), name.end()),
                     n > kMaxInclusions ? "end" : "^?C:\\chain\\" + link(n + 1));
  }
  standin::PutFile(u"C:\\folder\\keep", "");
  ASSERT_EQ(mkfifo(standin::HostPath(u"C:\\pipe").c_str(), 0600), 0);

  const struct {
    const char* text;
    std::string expanded;
    const char* logged;
  } cases[] = {
      {"^?C:\\largest.txt", largest, nullptr},
      {"^?C:\\larger.txt", "", "An included file is larger than 16 MiB."},
      {"^?C:\\chain\\02", "end", nullptr},
      {"^?C:\\chain\\01", "", "Included files include one another more than 16 deep."},
      {"^?C:\\pipe", "", "An included file is no ordinary file on a disk."},
      {"^?C:\\folder", "", nullptr},
  };
  for (const auto& [text, expanded, logged] : cases) {
    const size_t errors = standin::LoggedErrors().size();
    EXPECT_TRUE(ExpandFunctionCharacters(text, '^', 0) == expanded) << text;
    ASSERT_EQ(standin::LoggedErrors().size(), errors + (logged ? 1 : 0)) << text;
    if (logged) {
      EXPECT_EQ(standin::LoggedErrors().back(), logged);
    }
  }
  Expect({{"^Bn", "\2n"}});
}

// The texts of a job pay for each file that they include, each link of a chain too, before it is
// read. A file that no longer fits is refused and logged, one that still fits is read, and a text
// with a budget of its own reads them all.
TEST_F(CommandText, TheTextsOfAJobIncludeFilesFromOneBudget) {
  OEventLog log("Command text", "Mask");
  const DamagedDataLogScope scope(&log);
  constexpr uint64_t kQuarter = kMaxIncludedBytesPerJob / 4;
  static_assert(kQuarter <= kMaxIncludedFileBytes);
  const std::string quarter(kQuarter, 'q');
  const std::string link = "^?C:\\quarter";
  standin::PutFile(u"C:\\quarter", quarter);
  standin::PutFile(u"C:\\link", link);
  const std::string small(kQuarter - link.size(), 's');
  standin::PutFile(u"C:\\small", small);

  IncludedFileBudget budget;
  const struct {
    const char* text;
    const std::string& expanded;
    uint64_t left;
  } cases[] = {
      {"^?C:\\link", quarter, kMaxIncludedBytesPerJob - link.size() - kQuarter},
      {"^?C:\\quarter", quarter, 2 * kQuarter - link.size()},
      {"^?C:\\quarter", quarter, kQuarter - link.size()},
      {"^?C:\\quarter", "", kQuarter - link.size()},
      {"^?C:\\small", small, 0},
      {"^?C:\\link", "", 0},
  };
  for (const auto& [text, expanded, left] : cases) {
    EXPECT_TRUE(ExpandFunctionCharacters(text, '^', 0, budget) == expanded) << text;
    EXPECT_EQ(budget.GetLeft(), left) << text;
  }
  EXPECT_EQ(ExpandFunctionCharacters("^Bn", '^', 0, budget), "\2n");
  EXPECT_TRUE(ExpandFunctionCharacters("^?C:\\link", '^') == quarter);
  EXPECT_EQ(
      standin::LoggedErrors(),
      std::vector<std::string>{"The files that a job includes are larger than 32 MiB together."});
}

}  // namespace
}  // namespace kestrun
