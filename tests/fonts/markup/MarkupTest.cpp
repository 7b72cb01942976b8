/*
 * Checks the search for markup in document text and its split into runs. Markup opens with a
 * marker, ¶ or 0x7F, and a known word in a bracket, and ends with );]. FindMarkupValue reads one
 * value from it, and TextOutMarkupParser yields plain and markup runs that together make up the
 * whole text.
 */
#include "fonts/markup/Markup.h"

#include <gmock/gmock.h>

#include "fonts/markup/TextOutMarkupParser.h"

namespace kestrun {
namespace {

// The runs of a text, with markup between angle brackets and plain text between braces.
WideString ShowRuns(WideView text) {
  WideString shown;
  for (const ParsedSubstring& run : TextOutMarkupParser(text)) {
    shown += run.is_plain ? u'{' + run.text + u'}' : u'<' + run.text + u'>';
  }
  return shown;
}

TEST(Markup, NeedsAMarkerAndAKnownOpening) {
  EXPECT_TRUE(ContainsTemplateMarkup(u"a\x7F[TEMPLATE:"));
  EXPECT_TRUE(ContainsClockMarkup(u"a¶[Clock:"));
  EXPECT_FALSE(ContainsClockMarkup(u"a\x7F[TEMPLATE:"));
  // In turn: no marker, wrong case, an unknown word and a missing colon.
  EXPECT_FALSE(ContainsTemplateOrClockMarkup(u"[Clock: ¶[clock: ¶[FIELD:x] ¶[Clock"));
  EXPECT_TRUE(StartsWithMarkup(u"¶[Clock:);] \x7F[Clock:);]"));
  EXPECT_FALSE(StartsWithMarkup(u" ¶[Clock:);]"));
  // The markup ends at the first );] and not at the last.
  EXPECT_EQ(GetLeadingMarkup("\xB6[Clock:);]rest);]"), "\xB6[Clock:);]");
}

TEST(Markup, FindsKeysOnlyOutsideValues) {
  constexpr std::string_view kMarkup =
      R"x([TEMPLATE:Name("Data1 Data(x)")Minimum(3)Data("a)"b")Prompt("");])x";
  // Data inside the quoted Name is no key. Only a quote directly before a parenthesis closes a
  // quoted value, so the parenthesis and quote after the a belong to it.
  EXPECT_EQ(FindMarkupValue(kMarkup, "Data"), "a)\"b");
  EXPECT_EQ(FindMarkupValue(kMarkup, "Minimum"), "3");
  // An empty value is found, unlike a missing key or a quote left open.
  EXPECT_EQ(FindMarkupValue(kMarkup, "Prompt"), "");
  EXPECT_EQ(FindMarkupValue(kMarkup, "Maximum"), std::nullopt);
  EXPECT_EQ(FindMarkupValue(R"x([TEMPLATE:Data("open);])x", "Data"), std::nullopt);
}

TEST(TextOutMarkupParser, SplitsTextIntoPlainAndMarkupRuns) {
  // A template is split around the value of Data, which is plain text; an empty value gives no run
  // between the two markup runs. Markup left open joins the plain text before it.
  const std::pair<WideView, WideView> kCases[] = {
      {u"", u""},
      {u"a¶[b", u"{a¶[b}"},
      {u"a¶[Clock:Data(\"x\");]b", u"{a}<¶[Clock:Data(\"x\");]>{b}"},
      {u"¶[Clock:);] \x7F[Clock:);]", u"<¶[Clock:);]>{ }<\x7F[Clock:);]>"},
      {u"¶[TEMPLATE:Name(\"Data1\")Data(\"12\");]",
       u"<¶[TEMPLATE:Name(\"Data1\")Data(\">{12}<\");]>"},
      {u"¶[TEMPLATE:Data(\"\");]", u"<¶[TEMPLATE:Data(\"><\");]>"},
      {u"¶[TEMPLATE:Name(\"n\");]", u"<¶[TEMPLATE:Name(\"n\");]>"},
      {u"¶[Clock:);]a¶[Clock:open", u"<¶[Clock:);]>{a¶[Clock:open}"},
  };
  for (const auto& [text, runs] : kCases) EXPECT_EQ(ShowRuns(text), runs);
}

// Document text may end anywhere, and what it holds must come out of the parsers whole.
TEST(TextOutMarkupParser, KeepsEveryCharacterOfATextCutAnywhere) {
  const WideString whole =
      u"a\x7F[TEMPLATE:Name(\"n\")Data(\"12\")Prompt(\"\");]b¶[Clock:Format(\"%Y\");]¶¶c";
  for (size_t length = 0; length <= whole.size(); ++length) {
    const WideView text = WideView(whole).substr(0, length);
    WideString joined;
    for (const ParsedSubstring& run : TextOutMarkupParser(text)) {
      EXPECT_FALSE(run.text.empty()) << length;
      joined += run.text;
    }
    EXPECT_EQ(joined, text) << length;
    for (const char* key : {"Name", "Data", "Prompt", "Format"}) {
      const std::optional<WideView> value = FindMarkupValue(text, key);
      if (!value) continue;
      // The value is a view into the text. A read past the cut would still lie within whole and go
      // unnoticed, hence the comparison of pointers.
      EXPECT_GE(value->data(), text.data()) << length;
      EXPECT_LE(value->data() + value->size(), text.data() + text.size()) << length;
    }
  }
}

}  // namespace
}  // namespace kestrun
