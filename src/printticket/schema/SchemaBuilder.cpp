/*
 * Adds schema elements to a document whose current node serves as the cursor. The Add methods for
 * single elements come down to AddElement, which resolves the anchor, appends a child and moves
 * the cursor onto it, so that successive calls nest. The End methods search outward for an element
 * and move the cursor to its parent, ready for a sibling. The position is kept in the document and
 * not in the builder, so several builders on one document share it.
 */
#include "printticket/schema/SchemaBuilder.h"

namespace kestrun::PrintTicket {
namespace {

struct Namespace {
  const char* prefix;
  const char* uri;
};

constexpr Namespace kSchemaNamespaces[] = {
    {"psf", "http://schemas.microsoft.com/windows/2003/08/printing/printschemaframework"},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
    {"xsd", "http://www.w3.org/2001/XMLSchema"},
    {"psk", "http://schemas.microsoft.com/windows/2003/08/printing/printschemakeywords"},
};

}  // namespace

void SchemaBuilder::AddSchemaNamespaces() {
  // All of these land on the current node, so the call that begins the root has to come first.
  SetCurrentAttribute("version", "1");
  for (const Namespace& each : kSchemaNamespaces) SetCurrentAttribute(each.prefix, each.uri);
}

void SchemaBuilder::AddPrivateNamespace(const XmlString& prefix, const XmlString& uri) {
  SetCurrentAttribute(prefix, uri);
  // The document remembers the prefix so that later elements can ask for it through
  // GetPrivatePrefix.
  document_.SetPrivatePrefix(prefix);
}

XmlNode* SchemaBuilder::AddElement(const XmlString& name, const XmlString& value, Anchor anchor) {
  XmlNode* parent = Resolve(anchor);
  if (!parent) return nullptr;
  document_.SetCurrent(parent->AddChild(name, value));
  return document_.GetCurrent();
}

XmlNode* SchemaBuilder::AddFeature(const XmlString& name, Anchor anchor) {
  return AddNamedElement(Kind::Feature, name, anchor);
}

XmlNode* SchemaBuilder::AddProperty(const XmlString& name, Anchor anchor) {
  return AddNamedElement(Kind::Property, name, anchor);
}

XmlNode* SchemaBuilder::AddScoredProperty(const XmlString& name, Anchor anchor) {
  return AddNamedElement(Kind::ScoredProperty, name, anchor);
}

XmlNode* SchemaBuilder::AddParameterDef(const XmlString& name, Anchor anchor) {
  return AddNamedElement(Kind::ParameterDef, name, anchor);
}

XmlNode* SchemaBuilder::AddParameterInit(const XmlString& name, Anchor anchor) {
  return AddNamedElement(Kind::ParameterInit, name, anchor);
}

XmlNode* SchemaBuilder::AddOption(const XmlString& name, Anchor anchor) {
  return AddNamedElement(Kind::Option, name, anchor);
}

XmlNode* SchemaBuilder::AddOption(const XmlString& name, PrintSchemaConstraint constraint,
                                  Anchor anchor) {
  XmlNode* option = AddOption(name, anchor);
  if (option && constraint != PrintSchemaConstraint::Unstated) {
    option->SetAttribute("constrained", ConstraintText(constraint));
  }
  return option;
}

XmlNode* SchemaBuilder::AddIntegerValue(int32_t number, Anchor anchor) {
  return AddValue(PrintSchemaDataType::Integer, XmlString(number), anchor);
}

XmlNode* SchemaBuilder::AddStringValue(const XmlString& text, Anchor anchor) {
  return AddValue(PrintSchemaDataType::String, text, anchor);
}

void SchemaBuilder::SetCurrentAttribute(const XmlString& name, const XmlString& value) {
  if (XmlNode* current = document_.GetCurrent()) current->SetAttribute(name, value);
}

void SchemaBuilder::SetCurrentValuePrefix(const XmlString& prefix) {
  if (XmlNode* current = document_.GetCurrent()) current->SetValuePrefix(prefix);
}

void SchemaBuilder::SetNameAttributePrefix(const XmlString& prefix, Anchor anchor) {
  // It is the value of the name attribute that gets the prefix, not the attribute or the element.
  if (XmlNode* node = Resolve(anchor)) node->SetAttributeValuePrefix(kNameAttribute, prefix);
}

// The cursor goes down to the property and then to its Value. EndProperty, given no name, finds
// the nearest property, which is the new one, and returns to where the cursor began.
void SchemaBuilder::AddIntegerProperty(const XmlString& name, int32_t number) {
  AddProperty(name);
  AddIntegerValue(number);
  EndProperty();
}

void SchemaBuilder::AddIntegerScoredProperty(const XmlString& name, int32_t number) {
  AddScoredProperty(name);
  AddIntegerValue(number);
  EndScoredProperty();
}

void SchemaBuilder::AddTextProperty(const XmlString& name, const XmlString& text) {
  AddProperty(name);
  AddStringValue(text);
  EndProperty();
}

void SchemaBuilder::AddDataTypeProperty(PrintSchemaDataType type) {
  AddProperty("DataType");
  AddStringValue(DataTypeText(type));
  // The Value is still current, so both calls must come before EndProperty. For Integer the text
  // becomes xsd:integer, and the type that AddStringValue gave as string is set to QName.
  SetCurrentValuePrefix("xsd");
  SetCurrentAttribute("type", DataTypeText(PrintSchemaDataType::QName));
  EndProperty();
}

void SchemaBuilder::AddMandatoryProperty(PrintSchemaMandatory mandatory) {
  AddTextProperty("Mandatory", MandatoryText(mandatory));
}

void SchemaBuilder::AddUnitTypeProperty(PrintSchemaUnitType unit) {
  AddTextProperty("UnitType", UnitTypeText(unit));
}

void SchemaBuilder::EndElement(const XmlString& name, PrintSchemaElementKind kind) {
  const XmlNode* element = FindElementToEnd(name, kind);
  // An element without a parent stays current itself, as FindElementToEnd has already moved there.
  // If none is found, the cursor does not move.
  if (element && element->GetParent()) document_.SetCurrent(element->GetParent());
}

XmlNode* SchemaBuilder::FindElementToEnd(const XmlString& name, PrintSchemaElementKind kind) {
  XmlNode* current = document_.GetCurrent();
  if (!current) return nullptr;
  // Elements in between need not be ended one by one: from an open Option, ending the feature goes
  // straight to the Feature. Kind None searches by name alone.
  XmlNode* element =
      current->Find(kind == Kind::None ? NamedElementCriteria(name) : ElementCriteria(kind, name),
                    XmlSearchMode::Outward);
  if (element) document_.SetCurrent(element);
  return element;
}

XmlNode* SchemaBuilder::Resolve(Anchor anchor) const {
  // A position is looked up from the current node, while a node is taken as it is, null included.
  const auto* position = std::get_if<PrintSchemaPosition>(&anchor);
  if (!position) return std::get<XmlNode*>(anchor);
  XmlNode* current = document_.GetCurrent();
  return current ? current->GetRelative(*position) : nullptr;
}

void SchemaBuilder::BeginRoot(Kind kind) {
  XmlNode* root = document_.GetRoot();
  if (!root) return;
  // The document's existing root is renamed, rather than a new one added.
  root->SetName(ElementKindText(kind));
  root->SetValue({});
  document_.SetCurrent(root);
}

XmlNode* SchemaBuilder::AddNamedElement(Kind kind, const XmlString& name, Anchor anchor) {
  // The kind becomes the element's own name and the given name an attribute: AddFeature with
  // PageOrientation makes a Feature whose name attribute is PageOrientation.
  XmlNode* element = AddElement(ElementKindText(kind), {}, anchor);
  if (element) element->SetAttribute(kNameAttribute, name);
  return element;
}

XmlNode* SchemaBuilder::AddValue(PrintSchemaDataType type, const XmlString& text, Anchor anchor) {
  XmlNode* value = AddElement(ElementKindText(Kind::Value), text, anchor);
  if (value) value->SetAttribute("type", DataTypeText(type));
  return value;
}

}  // namespace kestrun::PrintTicket
