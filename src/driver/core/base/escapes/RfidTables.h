// The fixed tables from which an application learns what it can offer for RFID labels.
#pragma once

#include "foundation/containers/Bytes.h"
#include "foundation/containers/Flags.h"
#include "model/capabilities/RFIDCapabilities.h"

namespace kestrun {

// The answer to escape 12005: every tag type with its name.
Bytes BuildRfidTagTypeNames();

// The answer to escape 12006: the EPC schemes that at least one of `tag_types` can hold.
Bytes BuildEpcEncodings(Flags<RFIDTagType> tag_types);

}  // namespace kestrun
