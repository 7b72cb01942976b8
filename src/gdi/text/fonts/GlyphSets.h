// The glyph sets of the device fonts: an FD_GLYPHSET and its runs in one block, in which a glyph's
// handle is its Unicode value. Each is made once for the process.
#pragma once

#include <cstdint>

#include "foundation/containers/Bytes.h"

namespace kestrun {

// Every character from the space on.
Bytes GetUnicodeGlyphSet();
// The characters of a single-byte code page. Empty when the engine cannot compute them.
Bytes GetCodePageGlyphSet(uint32_t code_page);

}  // namespace kestrun
