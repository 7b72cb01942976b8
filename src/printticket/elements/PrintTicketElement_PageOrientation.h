#pragma once

#include "printticket/elements/PrintTicketElement.h"

namespace kestrun {

// The choice among the four orientations.
class PrintTicketElement_PageOrientation final
    : public PrintTicketElementKind<PrintTicketElement_PageOrientation> {
 public:
  void WriteCapabilities() override;
  void ValidateTicket() override;
  void WriteTicket() override;
  void ApplyTicket() override;
};

// One more than the DEVMODE's quarter turns.
enum class OrientationOption : int32_t {
  Unknown = -1,
  NoTicket,
  Portrait,
  Landscape,
  ReversePortrait,
  ReverseLandscape,
};

// The orientation that a ticket chooses, or else the model's default.
OrientationOption GetTicketOrientation(const PrintTicket::XmlDocument* ticket,
                                       const PrinterModel& model);

}  // namespace kestrun
