/*
 * Checks how text between a starting and an ending escape sequence reaches the printer as
 * commands, while the text around it prints as usual. The splitting is tested by itself first. The
 * other tests put the sequences into the registry before they print, then read the whole stream
 * with EndDocument(), as the commands stand between the records.
 */
#include "gdi/text/PassthroughText.h"
#include "tests/gdi/text/TextOutTest.h"

namespace kestrun {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(SplitAtEscapeSequences, KeepsEverySequenceAndEveryCharacter) {
  // The pieces of a row joined together give its text back. An ending sequence with nothing open
  // stays in its piece, as in c}$, and the < within the ending /< does not count as a start.
  const struct {
    WideView text, starting, ending;
    std::vector<WideView> pieces;
  } cases[] = {
      {u"", u"~", u"~", {}},
      {u"~A~~B~", u"~", u"~", {u"~", u"A", u"~", u"~", u"B", u"~"}},
      {u"a${b}$c}$${", u"${", u"}$", {u"a", u"${", u"b", u"}$", u"c}$", u"${"}},
      {u"**a*b", u"**", u"*", {u"**", u"a", u"*", u"b"}},
      {u"/<", u"<", u"/<", {u"/<"}},
      {u"a>b", u"", u">", {u"a", u">", u"b"}},
      {u"a<b", u"<", u"", {u"a", u"<", u"b"}},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(SplitAtEscapeSequences(row.text, row.starting, row.ending), row.pieces);
  }
}

class PassthroughText : public TextOutTest {
 protected:
  PassthroughText() {
    // Installs the sample before its settings are changed.
    Model();
    Registry().SetBool("Settings:Passthrough/Add CR//LF", true);
  }
  void UseSequences(const char* starting, const char* ending) {
    Registry().SetBool("Settings:Passthrough/Passthrough Escape Text", true);
    Registry().SetString("Settings:Passthrough/Starting Escape Sequence", starting);
    Registry().SetString("Settings:Passthrough/Ending Escape Sequence", ending);
  }
};

TEST_F(PassthroughText, CommandTextLeavesSpacesInADeviceFont) {
  UseSequences("~", "~");
  UseFont(kBitmapFont, 20);
  Print(u"~X~~Y~");
  Print(u"A~B~C");
  // Three spaces stand in for ~B~, so that C keeps its place on the label.
  EXPECT_THAT(EndDocument(), HasSubstr("\nX\nY\nB\nA2\n" + AtStart("A   C\nQ")));
}

TEST_F(PassthroughText, CommandTextRunsOnOverStringsAndLines) {
  UseSequences("${", "}$");
  UseFont(kBitmapFont, 20);
  Print(u"}$");
  Print(u"${a");
  Print(u"b${", {300, 200});
  Print(u"c}$", {100, 240});
  // The first }$ has nothing to end and prints. Inside the open command a second ${ is ordinary
  // text. The string at the same height continues the line, and the one at 240 starts a new one.
  EXPECT_THAT(EndDocument(), HasSubstr(AtStart("}$\nab${\nc\nQ")));
}

TEST_F(PassthroughText, CommandTextRunsOverThePartsOfADocumentButNotIntoTheNext) {
  UseSequences("{{", "}}");
  UseFont(kBitmapFont, 20);
  Print(u"{{AAA");
  EXPECT_EQ(Page().Escape(11005), 1);
  Print(u"BBB}}");
  // Left open on purpose: the next document must print DDD}} as text instead of continuing this
  // command.
  Print(u"{{CCC");
  const std::string first = EndDocument();
  EXPECT_THAT(first, HasSubstr("\nAAABBB\n"));
  EXPECT_THAT(first, Not(HasSubstr("BBB}}")));
  UseFont(kBitmapFont, 20);
  Print(u"DDD}}");
  EXPECT_THAT(EndDocument(), HasSubstr("\n" + AtStart("DDD}}\n")));
}

TEST_F(PassthroughText, CommandTextSwallowsAWholeStringOfAScreenFont) {
  UseSequences("~", "~");
  UseFont(u"Arial", 40);
  Print(u"A~B~C");
  EXPECT_EQ(CountInk(), 0);
  // The second ~ ended the command, so the next string is drawn again.
  Print(u"D");
  EXPECT_GT(CountInk(), 0);
  EXPECT_THAT(EndDocument(), HasSubstr("\nB\n"));
}

TEST_F(PassthroughText, InTheTextOnlyModeTheTextIsAllThatIsSent) {
  Registry().SetBool("Settings:Passthrough/Enable TextOnly Mode", true);
  UseFont(kBitmapFont, 20);
  Print(u"^B");
  Print(u"L", {300, 200});
  UseFont(u"Arial", 40);
  Print(u"E", {100, 260});
  // ^B becomes the control character STX. L follows on the same line because it has the same
  // height, and E starts another. The screen font's text is sent too instead of being drawn.
  EXPECT_EQ(EndDocument(), "<STX>L\nE\n");
}

}  // namespace
}  // namespace kestrun
