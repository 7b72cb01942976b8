/*
 * Splits prefixes off names and fills in the usual ones before a tree is printed.
 * ApplyDefaultPrefixes walks the tree from the top down; at each node the special cases of
 * ApplyValueTypes come first, and the general defaults then fill mostly what is still empty.
 * Everything is changed in place, so a caller that needs the bare tree must work on a copy.
 */
#include "printticket/xml/XmlPrefixes.h"

#include <algorithm>
#include <span>

namespace kestrun::PrintTicket {
namespace {

constexpr WideView kReservedPrefixes[] = {
    TEXT("psf"),   TEXT("psk"),  TEXT("xsd"),     TEXT("xmlns"), TEXT("xs"),
    TEXT("xsi"),   TEXT("xml"),  TEXT("vnd"),     TEXT("psk11"), TEXT("pskv11"),
    TEXT("psk12"), TEXT("psf2"), TEXT("kestrun"),
};

// The properties of a parameter definition, which belong to the framework's namespace.
constexpr WideView kParameterDefNames[] = {
    TEXT("DataType"),       TEXT("SelectionType"), TEXT("DefaultValue"), TEXT("MaxLength"),
    TEXT("MinLength"),      TEXT("Mandatory"),     TEXT("UnitType"),     TEXT("Multiple"),
    TEXT("IdentityOption"), TEXT("MinValue"),      TEXT("MaxValue"),
};

bool Contains(std::span<const WideView> table, const XmlString& text) {
  return std::find(table.begin(), table.end(), text.GetText()) != table.end();
}

void SetIfEmpty(XmlString& prefix, const XmlString& usual) {
  if (prefix.IsEmpty()) prefix = usual;
}

// The type attribute gets no prefixes here; WithDefaultPrefixes adds them when the element is a
// Value, which makes it xsi:type with the value xsd:QName.
void MarkAsKeyword(XmlNode& value) {
  value.SetValuePrefix(TEXT("psk"));
  value.SetAttribute(TEXT("type"), TEXT("QName"));
}

XmlAttribute WithDefaultPrefixes(XmlAttribute attribute, const XmlString& element) {
  const XmlString& name = attribute.name.text;
  if (element == TEXT("Value")) {
    if (name == TEXT("type")) {
      SetIfEmpty(attribute.name.prefix, TEXT("xsi"));
      SetIfEmpty(attribute.value.prefix, TEXT("xsd"));
    }
  } else if (element == TEXT("PrintCapabilities") || element == TEXT("PrintTicket")) {
    // Unlike the other cases this one overwrites a prefix that is already there: on these two
    // elements, everything but the version is taken for a namespace declaration, so psk becomes
    // xmlns:psk.
    if (name != TEXT("version")) attribute.name.prefix = TEXT("xmlns");
  } else if (name == TEXT("name") || name == TEXT("constrained")) {
    SetIfEmpty(attribute.value.prefix, TEXT("psk"));
  }
  return attribute;
}

}  // namespace

bool HasColon(const XmlString& text) { return text.FindColon() != kNotFound; }

XmlQName SplitQualifiedName(const XmlString& text) {
  if (!HasColon(text)) return {text, {}};
  const size_t colon = text.FindColon();
  // The prefix is cut with the plain substr because Substring takes a count of 0 for "all": for
  // ":x" it would give the whole text as the prefix. "a:b:c" splits into "a" and "b:c".
  return {text.Substring(colon + 1), XmlString(text.GetText().substr(0, colon))};
}

// A name with an unknown prefix comes back whole, prefix and colon included.
XmlString StripReservedPrefix(const XmlString& name) {
  const XmlQName split = SplitQualifiedName(name);
  return IsReservedPrefix(split.prefix) ? split.text : name;
}

bool IsReservedPrefix(const XmlString& text) { return Contains(kReservedPrefixes, text); }

bool IsParameterDefName(const XmlString& text) { return Contains(kParameterDefNames, text); }

void ApplyValueTypes(XmlNode& node) {
  if (node.GetName() == TEXT("Value") && node.GetValue() == TEXT("PickOne")) MarkAsKeyword(node);
  if (node.GetName() != TEXT("Property")) return;

  const XmlString name = node.GetAttributeValue(TEXT("name"));
  if (IsParameterDefName(name)) node.SetAttributeValuePrefix(TEXT("name"), TEXT("psf"));
  // Only the first child is marked, and before the walk reaches it, so its new type attribute
  // still gets its prefixes.
  if (name == TEXT("Mandatory") && !node.GetChildren().empty()) {
    MarkAsKeyword(*node.GetChildren().front());
  }
}

void ApplyDefaultPrefixes(XmlNode& node) {
  // This has to run before the defaults: a Property named MaxLength gets psf here, which the
  // default of psk for names then leaves alone.
  ApplyValueTypes(node);
  // Replacing an attribute keeps the length of the list and its name's text, so the loop over that
  // same list stays valid.
  for (const XmlAttribute& attribute : node.GetAttributes()) {
    node.ReplaceAttribute(attribute.name.text, WithDefaultPrefixes(attribute, node.GetName()));
  }
  if (node.GetNamePrefix().IsEmpty()) node.SetNamePrefix(TEXT("psf"));
  for (const auto& child : node.GetChildren()) ApplyDefaultPrefixes(*child);
}

}  // namespace kestrun::PrintTicket
