/*
 * Checks the way from ticket text to a tree and back, and the bounds that keep a ticket from
 * costing too much. FromText reads forgivingly, and a ticket that it refuses comes back as a
 * document whose root has no name, which is what HoldsAnElement looks at. ToText prints the tree
 * with the usual prefixes and namespaces supplied. The bounds are tested on both sides, with the
 * largest ticket that passes and one that goes just beyond.
 */
#include "printticket/xml/PrintTicketXmlBridge.h"

#include <gtest/gtest.h>

#include "foundation/diagnostics/DamagedData.h"
#include "standin/kernel/Controls.h"
#include "tests/printticket/support/XmlOutline.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun::PrintTicket {
namespace {

using namespace PrintTicketXmlBridge;

std::string Repeat(std::string_view text, size_t count) {
  std::string repeated;
  while (count--) repeated += text;
  return repeated;
}

bool HoldsAnElement(const std::string& xml) {
  return !FromText(xml.c_str()).GetRoot()->GetName().IsEmpty();
}

// A known name gets its usual prefix, and a wrong one is corrected, as with psk:SelectionType. The
// keyword PickOne becomes a QName although the ticket calls it a string. Foreign prefixes such as
// own, x, a and b stay, comments and stray text are dropped, and the two spaces in the last value
// shrink to one.
TEST(PrintTicketXmlBridge, SuppliesTheUsualPrefixesAndKeepsOthers) {
  const XmlDocument document = FromText(R"(<?xml version="1.1"?><!-- gone -->
    <PrintTicket version="1" psk="http://k" xsi:foo="f">gone
      <Feature name="A"><Option name="own:B" constrained="None"/></Feature>
      <Property name="psk:SelectionType"><Value type="string">PickOne</Value></Property>
      <Property name="Mandatory"><Value>Optional</Value></Property>
      <x:Value a:type="b:integer">1 &lt;  2</x:Value>
    </PrintTicket>)");
  EXPECT_EQ(ToText(document).MakeNarrow(), R"(<?xml version="1.0" encoding="UTF-8" ?>
<psf:PrintTicket version="1" xmlns:psk="http://k" xmlns:foo="f">
    <psf:Feature name="psk:A">
        <psf:Option name="own:B" constrained="psk:None" />
    </psf:Feature>
    <psf:Property name="psf:SelectionType">
        <psf:Value xsi:type="xsd:QName">psk:PickOne</psf:Value>
    </psf:Property>
    <psf:Property name="psf:Mandatory">
        <psf:Value xsi:type="xsd:QName">psk:Optional</psf:Value>
    </psf:Property>
    <x:Value a:type="b:integer">1 &lt; 2</x:Value>
</psf:PrintTicket>
)");
  // The prefixes are supplied while printing; the tree keeps the names as they were read.
  EXPECT_EQ(document.GetRoot()->GetNamePrefix(), "");
}

TEST(PrintTicketXmlBridge, ReadsAnsiTextWhateverTheDeclarationSays) {
  const std::string declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
  // In UTF-8 the byte E9 would start a character of three bytes and could swallow the closing
  // quote, and with it the attribute m.
  const XmlDocument document = FromText((declaration + "<a n=\"caf\xE9\" m=\"1\"/>").c_str());
  EXPECT_EQ(document.GetRoot()->GetAttributeValue("n"), TEXT("caf\u00E9"));
  EXPECT_EQ(document.GetRoot()->GetAttributeValue("m"), "1");
  EXPECT_TRUE(HoldsAnElement(declaration + "<a>x\xE9"));
}

TEST(PrintTicketXmlBridge, RefusesDeepNestingHoweverItIsDisguised) {
  // 256 levels are the most that is read; the next line adds one more inside them.
  EXPECT_TRUE(HoldsAnElement(Repeat("<a>", 256) + Repeat("</a>", 256)));
  EXPECT_FALSE(HoldsAnElement(Repeat("<a>", 256) + "<b/>"));
  // Each of these opens one element and most hide something that looks like its end in a comment,
  // a CDATA section, a value or the like. Were that taken for an end, the depth would stay near 1
  // and 5000 levels would pass.
  for (const char* level : {"<a>", "<a><!--></a>-->", "<a><![CDATA[></a>]]>", "<a b='/>'>",
                            "<a b=\"></a>\">", "<a>&#x</a>x;", "<a b='&#x'/>x;'>",
                            "<a><?XML version='></a>'?>", "<a><?xml b='>", "<a><!b '>", "<\xE9>"}) {
    EXPECT_FALSE(HoldsAnElement(Repeat(level, 5000))) << level;
  }
  // End tags without a start earn no credit, so the 300 levels after them still count in full.
  EXPECT_FALSE(HoldsAnElement(Repeat("</a>", 300) + Repeat("<a>", 300)));
}

// There are 300 children, more than the 256 levels allowed, but they lie side by side. Counting a
// closed, commented or quoted tag as one more level would refuse them.
TEST(PrintTicketXmlBridge, AcceptsWideDocuments) {
  for (const char* child : {"<b/>", "<b c=d/>", "<b></b>", "<!--<b>-->", "<![CDATA[<b>]]>",
                            "<b c='<b>'/>", "<b>&#65;</b>"}) {
    EXPECT_TRUE(HoldsAnElement("<a>" + Repeat(child, 300) + "</a>")) << child;
  }
}

std::string WithAttributes(size_t count) {
  std::string element = "<a";
  // The names are numbered because attributes of the same name are merged into one.
  for (size_t i = 0; i < count; ++i) element += " n" + std::to_string(i) + "=''";
  return element + "/>";
}

using PrintTicketXmlBridgeBounds = StandInTest;

TEST_F(PrintTicketXmlBridgeBounds, RefusesAndLogsTicketsThatHoldTooMuch) {
  // The first ticket has 32766 + 2 = 32768 tags, just within the bound. A comment counts as one
  // piece, whatever tags it holds. For the attributes 21845 * 3 + 1 = 65536 pass and one more does
  // not; equals signs inside a value are not counted.
  const struct {
    std::string xml;
    const char16_t* logged;  // null when the ticket is read
  } cases[] = {
      {"<a>" + Repeat("<b/>", 32766) + "</a>", nullptr},
      {"<a>" + Repeat("<b/>", 32767) + "</a>",
       u"A print ticket holds more than 32768 tags and other pieces of markup."},
      {"<a>" + Repeat("<!-- <b/> -->", 32766) + "</a>", nullptr},
      {Repeat("<!a>", 32768) + "<a/>",
       u"A print ticket holds more than 32768 tags and other pieces of markup."},
      {WithAttributes(256), nullptr},
      {WithAttributes(257), u"An element of a print ticket has more than 256 attributes."},
      {"<a b='x=y=z'>" + Repeat("<b c='1' d=\"=\" e=f/>", 21845) + "</a>", nullptr},
      {"<a b='1' c='2'>" + Repeat("<b c='1' d=\"=\" e=f/>", 21845) + "</a>",
       u"A print ticket holds more than 65536 attributes."},
      {Repeat("<a>", 257), u"A print ticket nests its elements deeper than 256 levels."},
  };
  for (const auto& [xml, logged] : cases) {
    const size_t earlier = standin::LoggedEvents().size();
    OEventLog log("Tickets", "Mask");
    const DamagedDataLogScope scope(&log);
    EXPECT_EQ(HoldsAnElement(xml), logged == nullptr) << xml.substr(0, 40);
    std::vector<std::u16string> texts;
    for (const auto& event : standin::LoggedEvents()) texts.push_back(event.text);
    // The log keeps the events of earlier cases. Without them exactly one text must be left for a
    // refused ticket, and none for one that is read.
    texts.erase(texts.begin(), texts.begin() + static_cast<ptrdiff_t>(earlier));
    EXPECT_EQ(texts, logged ? std::vector<std::u16string>{logged} : std::vector<std::u16string>{})
        << xml.substr(0, 40);
  }
  EXPECT_TRUE(HoldsAnElement("<a/>"));
}

// Names are compared without prefix, so x:n, y:n and n are one attribute. It stays in the first
// one's place, takes the value 5 from the last, and keeps the prefix y, since the last has none to
// replace it.
TEST(PrintTicketXmlBridge, KeepsTheFirstAttributeOfEachNameWithTheValueOfItsLast) {
  const XmlDocument document = FromText("<a x:n='1' m='2' y:n='3' p:m='q:4' n='5' o=''/>");
  const std::vector<XmlAttribute>& attributes = document.GetRoot()->GetAttributes();
  ASSERT_EQ(attributes.size(), 3u);
  EXPECT_EQ(attributes[0].name.GetQualified(), "y:n");
  EXPECT_EQ(attributes[0].value.GetQualified(), "5");
  EXPECT_EQ(attributes[1].name.GetQualified(), "p:m");
  EXPECT_EQ(attributes[1].value.GetQualified(), "q:4");
  EXPECT_EQ(attributes[2].name.GetQualified(), "o");
}

}  // namespace
}  // namespace kestrun::PrintTicket
