// XML trees as short texts, for comparing in tests.
#pragma once

#include <ostream>
#include <string>

#include "printticket/xml/XmlNode.h"

namespace kestrun::PrintTicket {

// Each node as `Element:name-attribute=value(children)`, without the parts that are empty.
inline std::string Outline(const XmlNode& node) {
  std::string text = node.GetName().MakeNarrow();
  if (const XmlString name = node.GetAttributeValue("name"); !name.IsEmpty()) {
    text += ':' + name.MakeNarrow();
  }
  if (!node.GetValue().IsEmpty()) text += '=' + node.GetValue().MakeNarrow();
  char separator = '(';
  for (const auto& child : node.GetChildren()) {
    text += separator + Outline(*child);
    separator = ' ';
  }
  return node.GetChildren().empty() ? text : text + ')';
}

inline void PrintTo(const XmlString& text, std::ostream* stream) {
  *stream << '"' << text.MakeNarrow() << '"';
}

}  // namespace kestrun::PrintTicket
