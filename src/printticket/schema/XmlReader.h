#pragma once

#include "printticket/schema/PrintSchema.h"

namespace kestrun::PrintTicket {

// A cursor that finds elements in a ticket and reads their values, breadth first and without regard
// to prefixes. What is missing gives null or the empty text. It must not outlive the tree.
class XmlReader {
 public:
  explicit XmlReader(XmlNode* node) : start_(node), current_(node) {}

  void Reset() { current_ = start_; }

  // Moves to the element for good: Reset returns to it, and after a failure nothing is found.
  XmlNode* FindElement(PrintSchemaElementKind kind, const XmlString& name = {});
  // Moves down through the elements with the colon-separated names.
  XmlNode* FindPath(const XmlString& path);

  XmlString GetElementValue(PrintSchemaElementKind kind, const XmlString& name) const;
  XmlString GetOptionValue(const XmlString& name) const;
  XmlString GetPropertyValue(const XmlString& name) const;
  XmlString GetScoredPropertyValue(const XmlString& name) const;
  // The element's own name, such as "Option".
  XmlString GetCurrentName() const;

 private:
  XmlNode* start_;
  XmlNode* current_;
};

}  // namespace kestrun::PrintTicket
