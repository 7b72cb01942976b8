#pragma once

#include "printticket/elements/PrintTicketElement.h"

namespace kestrun {

// The choice among the printer's stocks.
class PrintTicketElement_PageMediaSize final
    : public PrintTicketElementKind<PrintTicketElement_PageMediaSize> {
 public:
  void WriteCapabilities() override;
  void ValidateTicket() override;
  void WriteTicket() override;
  void ApplyTicket() override;
};

class Stock;

// The stock that a ticket chooses; without a ticket, the user-defined one. It has no size when the
// printer supports no such stock.
Stock GetTicketStock(const PrintTicket::XmlDocument* ticket, const PrinterModel& model);

}  // namespace kestrun
