/*
 * Checks how SchemaBuilder writes a schema tree and how XmlReader finds its way through one. The
 * builder keeps its place in the document: a new feature or option becomes the current element, a
 * property closes itself again, and the End calls climb back. The reader likewise moves with its
 * searches and returns to the start on Reset.
 */
#include "printticket/schema/SchemaBuilder.h"

#include <gtest/gtest.h>

#include "printticket/schema/XmlReader.h"
#include "printticket/xml/PrintTicketXmlBridge.h"
#include "tests/printticket/support/XmlOutline.h"

namespace kestrun::PrintTicket {
namespace {

TEST(SchemaBuilder, DescendsIntoNewElementsAndClimbsOutOfThoseItFinds) {
  XmlDocument document;
  SchemaBuilder builder(document);
  builder.BeginPrintTicket();
  // Nothing lies above the root, so this answers null and adds nothing; "lost" is missing from the
  // outline below.
  EXPECT_EQ(builder.AddFeature("lost", PrintSchemaPosition::Parent), nullptr);
  builder.AddFeature("F");
  const XmlNode* plain = builder.AddOption("A", PrintSchemaConstraint::Unstated);
  builder.AddUnitTypeProperty(PrintSchemaUnitType::Microns);
  builder.EndOption();
  const XmlNode* constrained = builder.AddOption("B", PrintSchemaConstraint::AdminSettings);
  // No property of this name is open. The place stays at option B, which therefore receives the
  // next property.
  builder.EndProperty("absent");
  // 7 is no value of the enumeration and is written as Unknown.
  builder.AddMandatoryProperty(static_cast<PrintSchemaMandatory>(7));
  // Climbs out of option B and feature F in one step, with no kind to narrow the search.
  builder.EndElement("F", PrintSchemaElementKind::None);
  builder.AddParameterInit("P");
  // P is still open. Asking for the root puts G beside it instead of inside.
  builder.AddFeature("G", PrintSchemaPosition::Root);

  EXPECT_EQ(Outline(*document.GetRoot()),
            "PrintTicket(Feature:F(Option:A(Property:UnitType(Value=microns)) "
            "Option:B(Property:Mandatory(Value=Unknown))) ParameterInit:P Feature:G)");
  EXPECT_EQ(plain->FindAttribute("constrained"), -1);
  EXPECT_EQ(constrained->GetAttributeValue("constrained"), "AdminSettings");
}

TEST(SchemaBuilder, WritesTheAttributesThatTheSchemaAsksFor) {
  XmlDocument document;
  SchemaBuilder builder(document);
  XmlNode& root = *document.GetRoot();
  root.SetValue("old", "p");
  root.SetAttribute("kept", "1");
  XmlNode* const feature = builder.AddFeature("F");
  // Starting over on a used root renames it, drops its value and makes it current, but keeps its
  // attributes and children.
  builder.BeginPrintCapabilities();
  EXPECT_EQ(root.GetQualifiedValue(), "");
  EXPECT_EQ(root.GetAttributeValue("kept"), "1");
  EXPECT_EQ(document.GetCurrent(), &root);

  // The given parent counts here, as the current element is the root.
  const XmlNode* option = builder.AddOption("O", PrintSchemaConstraint::None, feature);
  EXPECT_EQ(option->GetParent(), feature);
  EXPECT_EQ(option->GetAttributeValue("constrained"), "None");
  builder.AddDataTypeProperty(PrintSchemaDataType::Integer);
  EXPECT_EQ(document.GetCurrent(), option);
  EXPECT_EQ(Outline(root),
            "PrintCapabilities(Feature:F(Option:O(Property:DataType(Value=integer))))");
  const XmlNode& value = *option->GetChildren()[0]->GetChildren()[0];
  EXPECT_EQ(value.GetQualifiedValue(), "xsd:integer");
  ASSERT_EQ(value.GetAttributes().size(), 1u);
  EXPECT_EQ(value.GetAttribute(0).name.text, "type");
  EXPECT_EQ(value.GetAttribute(0).value.text, "QName");
}

TEST(XmlReader, NarrowsItsSearchAndStaysLostAfterAFailure) {
  const XmlDocument ticket = PrintTicketXmlBridge::FromText(R"(<T>
    <psf:Feature name="psk:A"><Option name="x"><ScoredProperty name="W"><Value>1</Value>
      </ScoredProperty></Option></psf:Feature>
    <psf:Feature name="psk:B"><Option name="x"><ScoredProperty name="W"><Value>psk:2</Value>
      </ScoredProperty></Option></psf:Feature></T>)");
  XmlReader reader(ticket.GetRoot());
  // Names are compared without their prefix, so B finds psk:B. The value psk:2 loses its prefix as
  // well.
  ASSERT_TRUE(reader.FindPath("B::x"));
  EXPECT_EQ(reader.GetCurrentName(), "Option");
  EXPECT_EQ(reader.GetScoredPropertyValue("W"), "2");
  EXPECT_EQ(reader.GetPropertyValue("W"), "");
  reader.Reset();
  // From the root the first option x is found, which is that of feature A.
  EXPECT_EQ(reader.GetOptionValue("x"), "1");
  EXPECT_FALSE(reader.FindElement(PrintSchemaElementKind::Feature, "C"));
  reader.Reset();
  // The same call gave 1 before the failed search. Reset does not undo a failure.
  EXPECT_EQ(reader.GetOptionValue("x"), "");
}

}  // namespace
}  // namespace kestrun::PrintTicket
