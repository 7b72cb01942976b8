#pragma once

#include <cstdint>

#include "foundation/text/OString.h"

namespace kestrun {

// A number of bytes as a refusal text names a bound: in the largest of GiB, MiB and KiB that it is
// a whole number of ("16 MiB", "8 KiB"), otherwise in bytes ("131,070 bytes", "1 byte"). Figures
// group their thousands with commas.
OString DescribeByteCount(uint64_t bytes);

}  // namespace kestrun
