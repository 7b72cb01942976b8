#pragma once

#include <array>

#include "platform/Types.h"

namespace kestrun {

// The character that each byte of a single-byte printer encoding stands for.
using EncodingTable = std::array<WCHAR, 256>;

static_assert(sizeof(EncodingTable) == 512);

}  // namespace kestrun
