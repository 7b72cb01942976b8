#pragma once

#include "printticket/schema/SchemaBuilder.h"
#include "printticket/schema/XmlReader.h"

namespace kestrun {

class DevmodeHolder;
class PrinterModel;
class PrivateDevmode;

// Handles one feature of the print schema: describes it, validates a ticket's choice, and carries
// the choice between a ticket and a DEVMODE. It owns nothing that it is given, and an operation
// that lacks its model, DEVMODE or output document does nothing.
class PrintTicketElement {
 public:
  enum class State : uint32_t { Unchanged, Corrected };

  PrintTicketElement() { no_output_.Clear(); }
  virtual ~PrintTicketElement() = default;

  void SetPrivateDevmode(const PrivateDevmode* block) { private_devmode_ = block; }
  void SetModel(const PrinterModel* model) { model_ = model; }
  void SetDevmode(DevmodeHolder* devmode) { devmode_ = devmode; }
  // The writing operations build at this document's current node.
  void SetOutput(PrintTicket::XmlDocument* document) { output_ = document; }
  // The whole ticket, for features that depend on others.
  void SetInputTicket(const PrintTicket::XmlDocument* ticket) { input_ticket_ = ticket; }
  // Where in the ticket the search for this element's feature starts.
  void SetTicketFeature(PrintTicket::XmlNode* feature) { ticket_feature_ = feature; }

  State GetState() const { return state_; }
  void SetState(State state) { state_ = state; }

  // Writes the feature's possible settings.
  virtual void WriteCapabilities() {}
  // Writes the ticket's choice, or what the printer would use in its place.
  virtual void ValidateTicket() {}
  // Writes the DEVMODE's choice.
  virtual void WriteTicket() {}
  // Puts the ticket's choice into the DEVMODE.
  virtual void ApplyTicket() {}

 protected:
  const PrivateDevmode* GetPrivateDevmode() const { return private_devmode_; }
  const PrinterModel* GetModel() const { return model_; }
  DevmodeHolder* GetDevmode() const { return devmode_; }
  const PrintTicket::XmlDocument* GetInputTicket() const { return input_ticket_; }

  PrintTicket::SchemaBuilder Output();
  PrintTicket::XmlReader ReadFeature() const { return PrintTicket::XmlReader(ticket_feature_); }
  PrintTicket::XmlString GetSelectedOption() const;

 private:
  PrintTicket::XmlDocument* output_ = nullptr;
  PrintTicket::XmlDocument no_output_;  // Has no root, so nothing can be built in it.
  const PrintTicket::XmlDocument* input_ticket_ = nullptr;
  PrintTicket::XmlNode* ticket_feature_ = nullptr;
  DevmodeHolder* devmode_ = nullptr;
  const PrivateDevmode* private_devmode_ = nullptr;
  const PrinterModel* model_ = nullptr;
  State state_ = State::Unchanged;
};

// The base of a concrete element, which gives it the creation function of its factory.
template <typename Kind>
class PrintTicketElementKind : public PrintTicketElement {
 public:
  static std::unique_ptr<PrintTicketElement> Create() { return std::make_unique<Kind>(); }
};

// The name of the first option of the ticket's feature; empty when there is none.
PrintTicket::XmlString GetTicketOption(const PrintTicket::XmlDocument& ticket,
                                       const PrintTicket::XmlString& feature);

}  // namespace kestrun
