#pragma once

#include <optional>

#include "foundation/diagnostics/OException.h"
#include "foundation/text/OString.h"

namespace kestrun {

// Writes a crash dump of the process into the machine's application data, under the first number
// that is free. The dump's path, or nothing when it could not be written.
std::optional<OString> WriteMiniDump(const OException::Fault& fault);

}  // namespace kestrun
