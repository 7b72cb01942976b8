#include "printticket/xml/XmlNesting.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

namespace kestrun::PrintTicket {
namespace {

// A limit that no text reaches.
constexpr size_t kAny = SIZE_MAX;

// The depth of the elements that TinyXML made, each made by one more level of recursion.
int DepthOfElements(const TiXmlNode& node) {
  int depth = 0;
  for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
    if (child->ToElement()) depth = std::max(depth, 1 + DepthOfElements(*child));
  }
  return depth;
}

struct Made {
  size_t markup = 0;  // every node but plain text
  size_t most_attributes = 0;
  size_t attributes = 0;
};

void CountNodes(const TiXmlNode& node, Made& made) {
  for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
    const TiXmlText* text = child->ToText();
    if (!text || text->CDATA()) ++made.markup;
    const TiXmlElement* element = child->ToElement();
    if (!element) continue;
    size_t attributes = 0;
    for (auto* each = element->FirstAttribute(); each; each = each->Next()) ++attributes;
    made.attributes += attributes;
    made.most_attributes = std::max(made.most_attributes, attributes);
    CountNodes(*child, made);
  }
}

constexpr const char* kPieces[] = {
    "<a>",      "<a>",         "<a>",  "<a b='", "<a b=\"", "<a b=x>",   "<a\t>", "<a\n/ >",
    "&#x41;",   "</a>",        "<a/>", "<!--",   "-->",     "<![CDATA[", "]]>",   "'",
    "\"",       "&#x",         "&#",   "x;",     ";",       "<?xml ",    "<?XML", "version=",
    "encoding", "standalone=", ">",    "/>",     " ",       "<",         "b=",    "<!",
    "?>",       "</",          "x",    "<\x7F>", " c=1",    " d='='",    "=",     " e=\"'\"",
};

std::string RandomText(std::mt19937& random) {
  std::string xml;
  for (size_t count = 1 + random() % 40; count > 0; --count) {
    xml += kPieces[random() % std::size(kPieces)];
  }
  return xml;
}

// Random texts of the pieces that make TinyXML open a level, or hide markup from it.
TEST(XmlNesting, NeverCountsFewerLevelsThanTinyXmlParses) {
  constexpr size_t kLimit = 2;
  std::mt19937 random(1);
  int deep = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::string xml = RandomText(random);
    TiXmlDocument parsed;
    parsed.Parse(xml.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (static_cast<size_t>(DepthOfElements(parsed)) <= kLimit) continue;
    ++deep;
    ASSERT_EQ(FindXmlExcess(xml, {kLimit, kAny, kAny, kAny}), XmlExcess::Nesting) << xml;
  }
  EXPECT_GT(deep, 500) << "too few texts nest deeply enough to tell";
}

TEST(XmlNesting, NeverCountsFewerNodesOrAttributesThanTinyXmlMakes) {
  std::mt19937 random(2);
  int with_attributes = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::string xml = RandomText(random);
    TiXmlDocument parsed;
    parsed.Parse(xml.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    Made made;
    CountNodes(parsed, made);
    if (made.markup == 0) continue;
    ASSERT_EQ(FindXmlExcess(xml, {kAny, made.markup - 1, kAny, kAny}), XmlExcess::Markup) << xml;
    if (made.most_attributes == 0) continue;
    ++with_attributes;
    ASSERT_EQ(FindXmlExcess(xml, {kAny, kAny, made.most_attributes - 1, kAny}),
              XmlExcess::AttributesOfAnElement)
        << xml;
    ASSERT_EQ(FindXmlExcess(xml, {kAny, kAny, kAny, made.attributes - 1}), XmlExcess::Attributes)
        << xml;
  }
  EXPECT_GT(with_attributes, 500) << "too few texts have attributes to tell";
}

TEST(XmlNesting, CountsWhatTheTextHolds) {
  const struct {
    const char* xml;
    size_t markup;
    size_t most_attributes;
    size_t attributes;
  } cases[] = {
      {"<a b='1' c=\"2\"><d e=f/><g/></a>", 4, 2, 3},
      {"<a b='x=y' c=\"=\"/>", 1, 2, 2},
      {"<!-- <a b=1> --><![CDATA[<a>]]><a/>", 3, 0, 0},
      {"<?xml version='1.0' encoding='x'?><a/>text</a>", 3, 0, 0},
  };
  for (const auto& [xml, markup, most_attributes, attributes] : cases) {
    EXPECT_EQ(FindXmlExcess(xml, {kAny, markup, most_attributes, attributes}), XmlExcess::None)
        << xml;
    EXPECT_EQ(FindXmlExcess(xml, {kAny, markup - 1, kAny, kAny}), XmlExcess::Markup) << xml;
    if (attributes == 0) continue;
    EXPECT_EQ(FindXmlExcess(xml, {kAny, kAny, most_attributes - 1, kAny}),
              XmlExcess::AttributesOfAnElement)
        << xml;
    EXPECT_EQ(FindXmlExcess(xml, {kAny, kAny, kAny, attributes - 1}), XmlExcess::Attributes) << xml;
  }
}

}  // namespace
}  // namespace kestrun::PrintTicket
