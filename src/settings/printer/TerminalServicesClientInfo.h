#pragma once

#include "foundation/text/OString.h"

namespace kestrun {

// Whose printer a queue is, when a remote desktop client has brought it to this computer.
struct TerminalServicesClientInfo {
  static constexpr uint32_t kNoClient = 0xFFFFFFFF;

  static TerminalServicesClientInfo Read(HANDLE printer);

  uint32_t client_id = kNoClient;
  OString printer_name;  // on the client
  OString client_name;
};

}  // namespace kestrun
