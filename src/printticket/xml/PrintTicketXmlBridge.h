// XML text into the print-ticket tree and back, over TinyXML. The text passes through the ANSI
// code page, whatever its declaration says.
#pragma once

#include "printticket/xml/XmlDocument.h"

namespace kestrun::PrintTicket::PrintTicketXmlBridge {

// The text's first top-level element, as far as it parses. A text without one, or one nested too
// deeply to be parsed safely, gives a document with only its empty root.
XmlDocument FromText(const XmlString& text);

// Prints the document with the print-schema prefixes that its tree leaves out.
XmlString ToText(const XmlDocument& document);

// Prints the document as it stands. Only Value elements print their text.
XmlString PrintDocument(const XmlDocument& document);

}  // namespace kestrun::PrintTicket::PrintTicketXmlBridge
