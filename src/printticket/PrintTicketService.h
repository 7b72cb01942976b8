#pragma once

#include "platform/Types.h"

namespace kestrun {

class PrinterModel;
class PrivateDevmode;

// Answers the request in the named shared block (see PrintTicketSharedMemory). A block that cannot
// be opened, or a request that makes no sense, is left as it is, and nobody is told.
void HandlePrintTicketRequest(const PrivateDevmode* private_devmode, const PrinterModel& model,
                              WideView block_name);

}  // namespace kestrun
