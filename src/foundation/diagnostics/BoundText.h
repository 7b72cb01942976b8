#pragma once

#include <cstdint>

#include "foundation/text/OString.h"

namespace kestrun {

// The figures with which refusal texts name their bounds, made from the bounds themselves.

// A number with its thousands grouped by commas: "78,911".
OString DescribeNumber(uint64_t number);

// A number of bytes in the largest of GiB, MiB and KiB that it is a whole number of ("16 MiB",
// "8 KiB"), otherwise in bytes ("131,070 bytes", "1 byte").
OString DescribeByteCount(uint64_t bytes);

}  // namespace kestrun
