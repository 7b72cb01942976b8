/*
 * Turns the schema's enumerations into the texts used in the documents and builds the criteria by
 * which elements are found. Each enumeration has a table of texts in the order of its values, and
 * one template does the lookup for them. The criteria use the same texts, since an element is
 * sought by the text of its kind and by its name attribute.
 */
#include "printticket/schema/PrintSchema.h"

#include <span>

namespace kestrun::PrintTicket {
namespace {

// The position is the enumerator's value, so a kind added to the enumeration needs its text at the
// same place here: Feature is 5 and finds the sixth entry.
constexpr const char* kElementKinds[] = {
    "None [Invalid]", "Any [Invalid]",  "Custom [Invalid]", "PrintCapabilities",
    "PrintTicket",    "Feature",        "Property",         "Value",
    "Option",         "ScoredProperty", "ParameterDef",     "ParameterRef",
    "ParameterInit",
};
constexpr const char* kDataTypes[] = {"None", "string", "integer", "QName"};
constexpr const char* kConstraints[] = {"None", "PrintTicketSettings", "AdminSettings",
                                        "DeviceSettings"};
constexpr const char* kMandatories[] = {"Unconditional", "Conditional", "Optional"};
constexpr const char* kUnitTypes[] = {"copies", "degrees", "microns", "percent",
                                      "point",  "sRGB",    "numeric"};

template <typename Enum>
XmlString TextOf(Enum value, std::span<const char* const> texts, const char* otherwise) {
  // A value past the end takes the fallback instead of reading beyond the table: Unstated is 4,
  // the constraints have four texts, and so it gives None.
  const auto index = static_cast<size_t>(value);
  return index < texts.size() ? texts[index] : otherwise;
}

}  // namespace

XmlString ElementKindText(PrintSchemaElementKind kind) {
  return TextOf(kind, kElementKinds, kElementKinds[0]);
}

XmlString DataTypeText(PrintSchemaDataType type) { return TextOf(type, kDataTypes, "None"); }

XmlString ConstraintText(PrintSchemaConstraint constraint) {
  return TextOf(constraint, kConstraints, "None");
}

XmlString MandatoryText(PrintSchemaMandatory mandatory) {
  return TextOf(mandatory, kMandatories, "Unknown");
}

XmlString UnitTypeText(PrintSchemaUnitType unit) { return TextOf(unit, kUnitTypes, "Unknown"); }

XmlNodeCriteria ElementCriteria(PrintSchemaElementKind kind, const XmlString& name) {
  XmlNodeCriteria criteria = name.IsEmpty() ? XmlNodeCriteria{} : NamedElementCriteria(name);
  criteria.name = ElementKindText(kind);
  return criteria;
}

XmlNodeCriteria NamedElementCriteria(const XmlString& name) {
  return {.attribute_name = kNameAttribute, .attribute_value = name};
}

}  // namespace kestrun::PrintTicket
