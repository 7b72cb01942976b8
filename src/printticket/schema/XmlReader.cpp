/*
 * Searches down a tree from a remembered node and reads the text of the first Value found below a
 * matching element. FindElement and FindPath move the cursor, while the Get methods leave it in
 * place, so several values can be read below one element.
 */
#include "printticket/schema/XmlReader.h"

namespace kestrun::PrintTicket {
namespace {

// Passing null through lets searches be chained with no check in between.
XmlNode* FindBelow(XmlNode* node, const XmlNodeCriteria& criteria) {
  return node ? node->Find(criteria, XmlSearchMode::BreadthFirst) : nullptr;
}

}  // namespace

XmlNode* XmlReader::FindElement(PrintSchemaElementKind kind, const XmlString& name) {
  // Both pointers move, so a miss makes both null and Reset has nothing to return to.
  if (current_) start_ = current_ = FindBelow(current_, ElementCriteria(kind, name));
  return current_;
}

XmlNode* XmlReader::FindPath(const XmlString& path) {
  for (const XmlString& name : path.Split(":")) {
    // Each name is sought below the last one found, and start_ stays, so Reset can undo the path.
    current_ = FindBelow(current_, NamedElementCriteria(name));
  }
  return current_;
}

XmlString XmlReader::GetElementValue(PrintSchemaElementKind kind, const XmlString& name) const {
  XmlNode* element = FindBelow(current_, ElementCriteria(kind, name));
  const XmlNode* value = FindBelow(element, ElementCriteria(PrintSchemaElementKind::Value));
  return value ? value->GetValue() : XmlString();
}

XmlString XmlReader::GetOptionValue(const XmlString& name) const {
  return GetElementValue(PrintSchemaElementKind::Option, name);
}

XmlString XmlReader::GetPropertyValue(const XmlString& name) const {
  return GetElementValue(PrintSchemaElementKind::Property, name);
}

XmlString XmlReader::GetScoredPropertyValue(const XmlString& name) const {
  return GetElementValue(PrintSchemaElementKind::ScoredProperty, name);
}

XmlString XmlReader::GetCurrentName() const { return current_ ? current_->GetName() : XmlString(); }

}  // namespace kestrun::PrintTicket
