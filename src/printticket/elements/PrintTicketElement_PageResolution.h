#pragma once

#include "printticket/elements/PrintTicketElement.h"

namespace kestrun {

// The resolution, of which the model's own is the only choice.
class PrintTicketElement_PageResolution final
    : public PrintTicketElementKind<PrintTicketElement_PageResolution> {
 public:
  void WriteCapabilities() override;
  void ValidateTicket() override;
  void WriteTicket() override;
  void ApplyTicket() override;
};

}  // namespace kestrun
