// The prefixes of the print schema: splitting them off names, and supplying the usual ones.
#pragma once

#include "printticket/xml/XmlNode.h"

namespace kestrun::PrintTicket {

bool HasColon(const XmlString& text);
// Splits any text at its first colon, a URI too; the halves join again when it is printed.
XmlQName SplitQualifiedName(const XmlString& text);
XmlString StripReservedPrefix(const XmlString& name);
bool IsReservedPrefix(const XmlString& text);
bool IsParameterDefName(const XmlString& text);

// Marks the keyword values of one node as qualified names.
void ApplyValueTypes(XmlNode& node);
// Completes the prefixes of the node and all below it.
void ApplyDefaultPrefixes(XmlNode& node);

}  // namespace kestrun::PrintTicket
