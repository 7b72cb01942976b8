#include "printticket/PrintTicketService.h"

#include "model/PrinterModel.h"
#include "printticket/PrintTicketSharedMemory.h"
#include "printticket/elements/ElementFactories.h"

namespace kestrun {

using namespace PrintTicket;

namespace {

// The driver converts nothing: callers get an empty document, or their own DEVMODE back.
template <typename... Subjects>
void PrintTicketConversionStep(const PrivateDevmode*, const Subjects&...) {}

void Answer(PrintTicketSharedMemory& block, const PrivateDevmode* private_devmode,
            const PrinterModel& model) {
  XmlDocument input;
  XmlDocument output;
  DevmodeWrapper devmode;
  switch (block.ReadOperation()) {
    case PrintTicketOperation::GetCapabilities:
      if (!block.ReadXml(input)) return;
      PrintTicketConversionStep(private_devmode, model, output, input);
      return block.WriteXml(output);
    case PrintTicketOperation::ValidateTicket:
      if (!block.ReadXml(input)) return;
      PrintTicketConversionStep(private_devmode, model, input, output);
      return block.WriteXml(output);
    case PrintTicketOperation::DevmodeToTicket:
      if (!block.ReadDevmode(devmode)) return;
      PrintTicketConversionStep(private_devmode, model, devmode, output);
      return block.WriteXml(output);
    case PrintTicketOperation::TicketToDevmode:
      if (!block.ReadXml(input) || !block.ReadDevmode(devmode)) return;
      PrintTicketConversionStep(private_devmode, model, input, devmode);
      return block.WriteDevmode(devmode);
    case PrintTicketOperation::None: return;
  }
}

}  // namespace

void HandlePrintTicketRequest(const PrivateDevmode* private_devmode, const PrinterModel& model,
                              WideView block_name) {
  PrintTicketElementFactoryList& factories = model.GetPrintTicketElementFactories();
  if (factories.GetEntries().empty()) {
    RegisterPrintTicketElementFactories(factories);
    PrintTicketConversionStep(private_devmode, factories);
  }
  PrintTicketSharedMemory block;
  block.OpenByName(XmlString(block_name));
  Answer(block, private_devmode, model);
}

}  // namespace kestrun
