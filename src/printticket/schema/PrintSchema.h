// The vocabulary of the print schema.
#pragma once

#include "printticket/xml/XmlNode.h"

namespace kestrun::PrintTicket {

enum class PrintSchemaElementKind : uint32_t {
  None,
  Any,
  Custom,
  PrintCapabilities,
  PrintTicket,
  Feature,
  Property,
  Value,
  Option,
  ScoredProperty,
  ParameterDef,
  ParameterRef,
  ParameterInit,
};

enum class PrintSchemaDataType : uint32_t { None, String, Integer, QName };

enum class PrintSchemaConstraint : uint32_t {
  None,
  PrintTicketSettings,
  AdminSettings,
  DeviceSettings,
  Unstated,  // the option gets no "constrained" attribute at all
};

enum class PrintSchemaMandatory : uint32_t { Unconditional, Conditional, Optional };

enum class PrintSchemaUnitType : uint32_t {
  Copies,
  Degrees,
  Microns,
  Percent,
  Point,
  SRgb,
  Numeric
};

XmlString ElementKindText(PrintSchemaElementKind kind);
XmlString DataTypeText(PrintSchemaDataType type);
XmlString ConstraintText(PrintSchemaConstraint constraint);
XmlString MandatoryText(PrintSchemaMandatory mandatory);
XmlString UnitTypeText(PrintSchemaUnitType unit);

// The attribute by which the schema tells elements of one kind apart.
inline constexpr const WCHAR* kNameAttribute = TEXT("name");

// An element of the kind, and of the name unless that is empty.
XmlNodeCriteria ElementCriteria(PrintSchemaElementKind kind, const XmlString& name = {});
// An element of whatever kind that has a name, and the given one unless that is empty.
XmlNodeCriteria NamedElementCriteria(const XmlString& name);

}  // namespace kestrun::PrintTicket
