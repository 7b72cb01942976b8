#include "printticket/xml/XmlNesting.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <random>
#include <string>

namespace kestrun::PrintTicket {
namespace {

// The depth of the elements that TinyXML made, each made by one more level of recursion.
int DepthOfElements(const TiXmlNode& node) {
  int depth = 0;
  for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
    if (child->ToElement()) depth = std::max(depth, 1 + DepthOfElements(*child));
  }
  return depth;
}

// Random texts of the pieces that make TinyXML open a level, or hide markup from it.
TEST(XmlNesting, NeverCountsFewerLevelsThanTinyXmlParses) {
  constexpr const char* kPieces[] = {
      "<a>",      "<a>",         "<a>",  "<a b='", "<a b=\"", "<a b=x>",   "<a\t>", "<a\n/ >",
      "&#x41;",   "</a>",        "<a/>", "<!--",   "-->",     "<![CDATA[", "]]>",   "'",
      "\"",       "&#x",         "&#",   "x;",     ";",       "<?xml ",    "<?XML", "version=",
      "encoding", "standalone=", ">",    "/>",     " ",       "<",         "b=",    "<!",
      "?>",       "</",          "x",    "<\x7F>",
  };
  constexpr size_t kLimit = 2;
  std::mt19937 random(1);
  int deep = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string xml;
    for (size_t count = 1 + random() % 40; count > 0; --count) {
      xml += kPieces[random() % std::size(kPieces)];
    }
    TiXmlDocument parsed;
    parsed.Parse(xml.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (static_cast<size_t>(DepthOfElements(parsed)) <= kLimit) continue;
    ++deep;
    ASSERT_TRUE(NestsDeeperThan(xml, kLimit)) << xml;
  }
  EXPECT_GT(deep, 500) << "too few texts nest deeply enough to tell";
}

}  // namespace
}  // namespace kestrun::PrintTicket
