#pragma once

#include <variant>

#include "printticket/schema/PrintSchema.h"
#include "printticket/xml/XmlDocument.h"

namespace kestrun::PrintTicket {

// Builds print-schema elements into a document like a cursor: each new element becomes the
// document's current node, and an End operation climbs out again. Names stay without their usual
// prefixes, which are supplied when the document is printed.
class SchemaBuilder {
 public:
  // The parent of a new element: a node, or a position relative to the current one.
  using Anchor = std::variant<PrintSchemaPosition, XmlNode*>;
  static constexpr PrintSchemaPosition kHere = PrintSchemaPosition::Current;

  explicit SchemaBuilder(XmlDocument& document) : document_(document) {}

  void BeginPrintCapabilities() { BeginRoot(Kind::PrintCapabilities); }
  void BeginPrintTicket() { BeginRoot(Kind::PrintTicket); }
  void AddSchemaNamespaces();
  void AddPrivateNamespace(const XmlString& prefix, const XmlString& uri);
  const XmlString& GetPrivatePrefix() const { return document_.GetPrivatePrefix(); }

  // These answer the new element, or null when the anchor does not exist.
  XmlNode* AddElement(const XmlString& name, const XmlString& value, Anchor anchor = kHere);
  XmlNode* AddFeature(const XmlString& name, Anchor anchor = kHere);
  XmlNode* AddProperty(const XmlString& name, Anchor anchor = kHere);
  XmlNode* AddScoredProperty(const XmlString& name, Anchor anchor = kHere);
  XmlNode* AddParameterDef(const XmlString& name, Anchor anchor = kHere);
  XmlNode* AddParameterInit(const XmlString& name, Anchor anchor = kHere);
  XmlNode* AddOption(const XmlString& name, Anchor anchor = kHere);
  XmlNode* AddOption(const XmlString& name, PrintSchemaConstraint constraint,
                     Anchor anchor = kHere);
  XmlNode* AddIntegerValue(int32_t number, Anchor anchor = kHere);
  XmlNode* AddStringValue(const XmlString& text, Anchor anchor = kHere);

  void SetCurrentAttribute(const XmlString& name, const XmlString& value);
  void SetCurrentValuePrefix(const XmlString& prefix);
  void SetNameAttributePrefix(const XmlString& prefix, Anchor anchor = kHere);

  // Whole properties, which leave the current node where it was.
  void AddIntegerProperty(const XmlString& name, int32_t number);
  void AddIntegerScoredProperty(const XmlString& name, int32_t number);
  void AddTextProperty(const XmlString& name, const XmlString& text);
  void AddDataTypeProperty(PrintSchemaDataType type);
  void AddDisplayNameProperty(const XmlString& text) { AddTextProperty("DisplayName", text); }
  void AddSelectionTypeProperty() { AddTextProperty("SelectionType", "PickOne"); }
  void AddMandatoryProperty(PrintSchemaMandatory mandatory);
  void AddUnitTypeProperty(PrintSchemaUnitType unit);
  void AddMultipleProperty(int32_t number) { AddIntegerProperty("Multiple", number); }
  void AddMinValueProperty(int32_t number) { AddIntegerProperty("MinValue", number); }
  void AddMaxValueProperty(int32_t number) { AddIntegerProperty("MaxValue", number); }
  void AddDefaultValueProperty(int32_t number) { AddIntegerProperty("DefaultValue", number); }

  // These climb to the parent of the nearest such element; an empty name stands for any.
  void EndFeature(const XmlString& name = {}) { EndElement(name, Kind::Feature); }
  void EndProperty(const XmlString& name = {}) { EndElement(name, Kind::Property); }
  void EndOption(const XmlString& name = {}) { EndElement(name, Kind::Option); }
  void EndScoredProperty(const XmlString& name = {}) { EndElement(name, Kind::ScoredProperty); }
  void EndParameterDef(const XmlString& name = {}) { EndElement(name, Kind::ParameterDef); }
  void EndParameterInit(const XmlString& name = {}) { EndElement(name, Kind::ParameterInit); }
  void EndElement(const XmlString& name, PrintSchemaElementKind kind);
  // Makes the element found the current node.
  XmlNode* FindElementToEnd(const XmlString& name, PrintSchemaElementKind kind);

 private:
  using Kind = PrintSchemaElementKind;

  XmlNode* Resolve(Anchor anchor) const;
  void BeginRoot(Kind kind);
  XmlNode* AddNamedElement(Kind kind, const XmlString& name, Anchor anchor);
  XmlNode* AddValue(PrintSchemaDataType type, const XmlString& text, Anchor anchor);

  XmlDocument& document_;
};

}  // namespace kestrun::PrintTicket
