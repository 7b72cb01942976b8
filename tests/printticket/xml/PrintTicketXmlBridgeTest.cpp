#include "printticket/xml/PrintTicketXmlBridge.h"

#include <gtest/gtest.h>

#include "tests/printticket/support/XmlOutline.h"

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
  EXPECT_EQ(document.GetRoot()->GetNamePrefix(), "");
}

TEST(PrintTicketXmlBridge, ReadsAnsiTextWhateverTheDeclarationSays) {
  const std::string declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
  const XmlDocument document = FromText((declaration + "<a n=\"caf\xE9\" m=\"1\"/>").c_str());
  EXPECT_EQ(document.GetRoot()->GetAttributeValue("n"), TEXT("caf\u00E9"));
  EXPECT_EQ(document.GetRoot()->GetAttributeValue("m"), "1");
  EXPECT_TRUE(HoldsAnElement(declaration + "<a>x\xE9"));
}

TEST(PrintTicketXmlBridge, RefusesDeepNestingHoweverItIsDisguised) {
  EXPECT_TRUE(HoldsAnElement(Repeat("<a>", 256) + Repeat("</a>", 256)));
  EXPECT_FALSE(HoldsAnElement(Repeat("<a>", 256) + "<b/>"));
  for (const char* level : {"<a>", "<a><!--></a>-->", "<a><![CDATA[></a>]]>", "<a b='/>'>",
                            "<a b=\"></a>\">", "<a>&#x</a>x;", "<a b='&#x'/>x;'>",
                            "<a><?XML version='></a>'?>", "<a><?xml b='>", "<a><!b '>", "<\xE9>"}) {
    EXPECT_FALSE(HoldsAnElement(Repeat(level, 5000))) << level;
  }
  EXPECT_FALSE(HoldsAnElement(Repeat("</a>", 300) + Repeat("<a>", 300)));
}

TEST(PrintTicketXmlBridge, AcceptsWideDocuments) {
  for (const char* child : {"<b/>", "<b c=d/>", "<b></b>", "<!--<b>-->", "<![CDATA[<b>]]>",
                            "<b c='<b>'/>", "<b>&#65;</b>"}) {
    EXPECT_TRUE(HoldsAnElement("<a>" + Repeat(child, 300) + "</a>")) << child;
  }
}

}  // namespace
}  // namespace kestrun::PrintTicket
