#include "settings/printer/FunctionCharacters.h"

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

}  // namespace
}  // namespace kestrun
