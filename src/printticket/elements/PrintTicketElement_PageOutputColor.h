#pragma once

#include "printticket/elements/PrintTicketElement.h"

namespace kestrun {

// The choice between colour and black.
class PrintTicketElement_PageOutputColor final
    : public PrintTicketElementKind<PrintTicketElement_PageOutputColor> {
 public:
  void WriteCapabilities() override;
  void ValidateTicket() override;
  void WriteTicket() override;
  void ApplyTicket() override;
};

}  // namespace kestrun
