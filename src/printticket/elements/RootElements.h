// The top elements of the two kinds of document, with their namespace declarations.
#pragma once

#include "printticket/elements/PrintTicketElement.h"

namespace kestrun {

class PrintTicketElement_PrintTicket final
    : public PrintTicketElementKind<PrintTicketElement_PrintTicket> {
 public:
  void ValidateTicket() override { WriteTicket(); }
  void WriteTicket() override;
};

class PrintTicketElement_PrintCapabilities final
    : public PrintTicketElementKind<PrintTicketElement_PrintCapabilities> {
 public:
  void WriteCapabilities() override;
};

}  // namespace kestrun
