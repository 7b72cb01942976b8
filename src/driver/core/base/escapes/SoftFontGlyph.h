#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "foundation/containers/Bytes.h"

namespace kestrun {

// One character of a bitmap font that an application downloads. It refers to the bytes it was
// read from.
struct SoftFontGlyph {
  struct Head {
    uint16_t code;
    uint16_t width;  // of the upright character, in dots
    uint16_t height;
    uint16_t offset;  // of its top from the baseline
    uint16_t rotated;
    uint16_t data_size;
  };

  // Nothing when the record does not hold its data, or the data the rows of a rotated character.
  static std::optional<SoftFontGlyph> Parse(ByteView record);

  bool IsRotated() const { return head.rotated != 0; }
  uint16_t GetBitmapWidth() const { return IsRotated() ? head.height : head.width; }
  uint16_t GetBitmapHeight() const { return IsRotated() ? head.width : head.height; }
  size_t GetRowSize() const { return (size_t{GetBitmapWidth()} + 7) / 8; }

  Head head;
  // The leftmost dot is a row's highest bit. A rotated character has exactly its rows here, an
  // upright one whatever the application sent.
  ByteView bitmap;
};

static_assert(sizeof(SoftFontGlyph::Head) == 12);

}  // namespace kestrun
