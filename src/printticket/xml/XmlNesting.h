#pragma once

#include <cstddef>
#include <string_view>

namespace kestrun::PrintTicket {

// How much of a tree a text could make TinyXML build.
struct XmlLimits {
  size_t nesting;
  size_t markup;  // tags, comments and the other pieces that begin with "<"
  size_t attributes_per_element;
  size_t attributes;
};

enum class XmlExcess { None, Nesting, Markup, AttributesOfAnElement, Attributes };

// The first limit that TinyXML could pass in the text. The scan cuts the text where TinyXML does,
// not where XML would, and counts at least what TinyXML would make.
XmlExcess FindXmlExcess(std::string_view xml, const XmlLimits& limits);

}  // namespace kestrun::PrintTicket
