#pragma once

#include "printticket/elements/PrintTicketElement.h"

namespace kestrun {

// The number of copies of the whole job.
class PrintTicketElement_JobCopiesAllDocuments final
    : public PrintTicketElementKind<PrintTicketElement_JobCopiesAllDocuments> {
 public:
  void WriteCapabilities() override;
  void ValidateTicket() override;
  void WriteTicket() override;
  void ApplyTicket() override;
};

}  // namespace kestrun
