#pragma once

#include "printticket/elements/PrintTicketElement.h"

namespace kestrun {

// Tells the printable area of the input ticket's stock, in the ticket's orientation.
class PrintTicketElement_PageImageableSize final
    : public PrintTicketElementKind<PrintTicketElement_PageImageableSize> {
 public:
  void WriteCapabilities() override;
};

}  // namespace kestrun
