#include "printticket/xml/XmlNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printticket/xml/PrintTicketXmlBridge.h"
#include "tests/printticket/support/XmlOutline.h"

namespace kestrun::PrintTicket {
namespace {

using enum XmlSearchMode;
using Position = PrintSchemaPosition;

class XmlTree : public testing::Test {
 protected:
  XmlNode& Node(const char* name) { return *root_.Find({.name = name}, BreadthFirst); }

  XmlDocument document_ = PrintTicketXmlBridge::FromText(
      "<r><a><c><e k='x'/><f/></c><d k='1' m='x'/></a><b k='2'/></r>");
  XmlNode& root_ = *document_.GetRoot();
};

TEST_F(XmlTree, EachSearchModeLooksInItsOwnOrder) {
  const struct {
    const char* from;
    XmlSearchMode mode;
    XmlNodeCriteria criteria;
    const char* found;
  } cases[] = {
      {"r", BreadthFirst, {.attribute_name = "k"}, "b"},
      {"r", BreadthFirst, {.attribute_name = "k", .attribute_value = "x"}, "d"},
      {"a", BreadthFirst, {}, "a"},
      {"a", Children, {.name = "e"}, nullptr},
      {"a", Children, {.attribute_value = "x"}, "d"},
      {"f", Siblings, {}, "e"},
      {"r", Siblings, {}, nullptr},
      {"f", Outward, {.attribute_name = "k"}, "d"},
      {"f", Outward, {.name = "r"}, "r"},
      {"a", Outward, {.name = "b"}, nullptr},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Node(each.from).Find(each.criteria, each.mode),
              each.found ? &Node(each.found) : nullptr)
        << "case " << &each - cases;
  }
}

TEST_F(XmlTree, InsertsWhereThePositionExists) {
  const auto insert = [&](const char* at, Position position, const char* name) {
    Node(at).Insert(std::make_unique<XmlNode>(name, ""), position);
  };
  insert("e", Position::Root, "g");
  insert("d", Position::Parent, "h");
  insert("c", Position::FirstChild, "i");
  insert("b", Position::FirstChild, "lost");
  insert("r", Position::Parent, "lost");
  insert("b", static_cast<Position>(7), "lost");
  EXPECT_EQ(Outline(root_), "r(a(c(e(i) f) d h) b g)");
}

TEST_F(XmlTree, UnwrappingHandsTheChildrenUp) {
  EXPECT_EQ(root_.Unwrap(), nullptr);
  XmlNode* const a = &Node("a");
  EXPECT_EQ(Node("c").Unwrap(), a);
  EXPECT_EQ(Outline(root_), "r(a(d e f) b)");
  Node("b").RemoveFromParent();
  a->RemoveChild(&Node("e"));
  EXPECT_EQ(Outline(*root_.Unwrap()), "a(d f)");
  EXPECT_EQ(Node("f").GetParent(), &root_);
}

TEST_F(XmlTree, CopiesAreDeepAndKeepTheirOwnPlace) {
  const XmlDocument copy = document_;
  Node("b").CopyFrom(Node("c"));
  Node("d").AppendTree(Node("a"));
  EXPECT_EQ(Outline(root_), "r(a(c(e f) d(c(e f) d)) c(e f))");
  Node("a").Clear();
  EXPECT_EQ(Outline(root_), "r(a c(e f))");
  root_.Clear();
  EXPECT_EQ(Outline(root_), "");
  EXPECT_EQ(Outline(*copy.GetRoot()), "r(a(c(e f) d) b)");
}

TEST(XmlNode, SettingAnAttributeAgainKeepsItsPrefixes) {
  XmlNode node;
  node.SetAttribute("type", "string", "xsi", "xsd");
  node.SetAttribute("type", "QName");
  EXPECT_EQ(node.GetAttribute(0).name.GetQualified(), "xsi:type");
  EXPECT_EQ(node.GetAttribute(0).value.GetQualified(), "xsd:QName");
  EXPECT_EQ(node.GetAttribute(1).name.text, "");
}

// So many attributes at once, half of them again under an earlier name, that looking each one up
// among those before it would take minutes. Each name keeps its first place and takes the last
// value and each prefix that a later one gives.
TEST(XmlNode, TakesTwoHundredThousandAttributesAtOnceAndKeepsEachNameOnce) {
  constexpr int kNames = 200000;
  const auto name = [](int n) { return XmlString(("a" + std::to_string(n)).c_str()); };
  std::vector<XmlAttribute> attributes;
  for (int n = 0; n < kNames; ++n) attributes.push_back({{name(n), {}}, {"first", {}}});
  for (int n = 0; n < kNames; n += 2) {
    attributes.push_back({{name(n), "p"}, {XmlString(std::to_string(n).c_str()), {}}});
  }
  XmlNode node;
  node.AddAttributes(attributes);
  ASSERT_EQ(node.GetAttributes().size(), static_cast<size_t>(kNames));
  for (int n = 0; n < kNames; ++n) {
    const XmlAttribute& attribute = node.GetAttributes()[n];
    ASSERT_EQ(attribute.name.text, name(n)) << n;
    const bool again = n % 2 == 0;
    ASSERT_EQ(attribute.name.prefix, XmlString(again ? "p" : "")) << n;
    ASSERT_EQ(attribute.value.text, XmlString(again ? std::to_string(n).c_str() : "first")) << n;
  }
}

}  // namespace
}  // namespace kestrun::PrintTicket
