#pragma once

#include <optional>

#include "foundation/containers/Bytes.h"

namespace kestrun {

// A copy of the block at the start of `available`, whose first 16-bit word is its size. Nothing
// when that size does not cover the word itself, or exceeds what is available.
std::optional<Bytes> DuplicateSizedBlock(ByteView available);

}  // namespace kestrun
