// From one palette index in each byte to the rows of a bitmap. Each `row` has room for the pixels;
// the spare bits of its last byte become 0.
#pragma once

#include "foundation/containers/Bytes.h"

namespace kestrun {

// The indices are 0 and 1; the leftmost goes to the top bit.
void PackBits(ByteView indices, ByteSpan row);
// The leftmost goes to the high nibble.
void PackNibbles(ByteView indices, ByteSpan row);

}  // namespace kestrun
