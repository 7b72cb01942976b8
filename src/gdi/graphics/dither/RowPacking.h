// From one palette index in each byte to the rows of a bitmap. Each `row` has room for the pixels;
// the spare bits of its last byte become 0.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/containers/Bytes.h"

namespace kestrun {

// The indices are 0 and 1; the leftmost goes to the top bit.
void PackBits(ByteView indices, ByteSpan row);
// The leftmost goes to the high nibble.
void PackNibbles(ByteView indices, ByteSpan row);
// Blue, green and red of each index's colour (0x00BBGGRR); black beyond the palette.
void PackColors(ByteView indices, std::span<const uint32_t> palette, ByteSpan row);

}  // namespace kestrun
