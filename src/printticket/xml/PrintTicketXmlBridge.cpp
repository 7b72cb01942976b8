/*
 * Converts between XML text and the document tree by way of TinyXML. Reading checks the text
 * against size bounds before parsing, then copies TinyXML's elements into nodes with prefixes and
 * texts held apart. Writing goes the other way: the tree is turned into TinyXML elements under a
 * declaration and printed. ToText first fills in default prefixes on a second document, while
 * PrintDocument prints the tree as it stands.
 */
#include "printticket/xml/PrintTicketXmlBridge.h"

#include <tinyxml.h>

#include <vector>

#include "foundation/diagnostics/DamagedData.h"
#include "printticket/PrintTicketBounds.h"
#include "printticket/xml/XmlNesting.h"
#include "printticket/xml/XmlPrefixes.h"

namespace kestrun::PrintTicket::PrintTicketXmlBridge {
namespace {

OString Count(size_t bound) { return OString::FromUnsigned(static_cast<uint32_t>(bound)); }

// What the log says of a text that passes one of the bounds.
OString DescribeExcess(XmlExcess excess) {
  switch (excess) {
    case XmlExcess::None: break;
    case XmlExcess::Nesting:
      return "A print ticket nests its elements deeper than " + Count(kMaxNesting) + " levels.";
    case XmlExcess::Markup:
      return "A print ticket holds more than " + Count(kMostTicketMarkup) +
             " tags and other pieces of markup.";
    case XmlExcess::AttributesOfAnElement:
      return "An element of a print ticket has more than " +
             Count(kMostTicketAttributesPerElement) + " attributes.";
    case XmlExcess::Attributes:
      return "A print ticket holds more than " + Count(kMostTicketAttributes) + " attributes.";
  }
  return {};
}

// TinyXML would take too long or too much memory over a text that passes one of these.
bool IsTooLarge(std::string_view xml) {
  const XmlExcess excess = FindXmlExcess(
      xml,
      {kMaxNesting, kMostTicketMarkup, kMostTicketAttributesPerElement, kMostTicketAttributes});
  if (excess == XmlExcess::None) return false;
  ReportDamagedData(DescribeExcess(excess));
  return true;
}

// Recurses once for each level of nesting, so it relies on the bound checked before parsing to
// limit the stack.
void ReadElement(XmlNode& parent, const TiXmlElement& element) {
  const XmlQName name = SplitQualifiedName(element.Value());
  // GetText gives null when the element has no child or its first child is not text, as with a
  // Feature that holds just an Option.
  const XmlQName value = SplitQualifiedName(element.GetText());
  XmlNode& node = *parent.AddChild(name.text, value.text);
  node.SetNamePrefix(name.prefix);
  node.SetValuePrefix(value.prefix);
  std::vector<XmlAttribute> attributes;
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute;
       attribute = attribute->Next()) {
    attributes.push_back(
        {SplitQualifiedName(attribute->Name()), SplitQualifiedName(attribute->Value())});
  }
  node.AddAttributes(attributes);
  for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
    ReadElement(node, *child);
  }
}

// Makes the parent's last child, which the parent owns.
template <typename Node, typename... Arguments>
Node& Link(TiXmlNode& parent, const Arguments&... arguments) {
  // LinkEndChild takes ownership and returns null just for a document node, so Node must not be
  // TiXmlDocument.
  return static_cast<Node&>(*parent.LinkEndChild(std::make_unique<Node>(arguments...).release()));
}

void WriteAttributes(TiXmlElement& element, const XmlNode& node) {
  for (const XmlAttribute& attribute : node.GetAttributes()) {
    element.SetAttribute(attribute.name.GetQualified().MakeNarrow(),
                         attribute.value.GetQualified().MakeNarrow());
  }
}

void ToTiXmlElement(TiXmlNode& parent, const XmlNode& node) {
  auto& element = Link<TiXmlElement>(parent, node.GetQualifiedName().MakeNarrow());
  WriteAttributes(element, node);
  for (const auto& child : node.GetChildren()) ToTiXmlElement(element, *child);
  const XmlString value = node.GetQualifiedValue();
  // Only Value elements get their text printed; what another element holds as its value is left
  // out. The name is compared without a reserved prefix, since ToText may have added one.
  if (StripReservedPrefix(node.GetName()) == TEXT("Value") && !value.IsEmpty()) {
    Link<TiXmlText>(element, value.MakeNarrow());
  }
}

}  // namespace

XmlDocument FromText(const XmlString& text) {
  XmlDocument document;
  const std::string narrow = text.MakeNarrow();
  // A text beyond the bounds gives the same result as one without an element: a document with
  // nothing read into it.
  if (IsTooLarge(narrow)) return document;

  // Left to itself, TinyXML would believe the declaration and read ANSI text as UTF-8.
  TiXmlDocument parsed;
  parsed.Parse(narrow.c_str(), nullptr, TIXML_ENCODING_LEGACY);
  if (const TiXmlElement* top = TiXmlHandle(&parsed).FirstChildElement().ToElement()) {
    // ReadElement adds its element as a child, so the top one lands below the document's own root.
    // Unwrap therefore has to run afterwards, and its result becomes the current node.
    ReadElement(*document.GetRoot(), *top);
    document.SetCurrent(document.GetRoot()->Unwrap());
  }
  return document;
}

XmlString ToText(const XmlDocument& document) {
  // ApplyDefaultPrefixes changes the tree it is given, and the caller's document is const, so the
  // work is done on a second one.
  XmlDocument completed;
  completed.Assign(document);
  ApplyDefaultPrefixes(*completed.GetRoot());
  return PrintDocument(completed);
}

XmlString PrintDocument(const XmlDocument& document) {
  TiXmlDocument printed;
  Link<TiXmlDeclaration>(printed, document.GetVersion().MakeNarrow(),
                         document.GetEncoding().MakeNarrow(), std::string());
  // A document without a root prints as the declaration alone.
  if (document.GetRoot()) ToTiXmlElement(printed, *document.GetRoot());
  TiXmlPrinter printer;
  printed.Accept(&printer);
  return printer.CStr();
}

}  // namespace kestrun::PrintTicket::PrintTicketXmlBridge
