#pragma once

#include "printticket/elements/PrintTicketElement.h"

namespace kestrun {

// The range of the number of copies of one page.
class PrintTicketElement_PageCopies final
    : public PrintTicketElementKind<PrintTicketElement_PageCopies> {
 public:
  void WriteCapabilities() override;
  void ValidateTicket() override;
};

}  // namespace kestrun
