#pragma once

namespace kestrun {

class PrintTicketElementFactoryList;

// Adds a factory for each print-schema feature that the driver understands.
void RegisterPrintTicketElementFactories(PrintTicketElementFactoryList& list);

}  // namespace kestrun
