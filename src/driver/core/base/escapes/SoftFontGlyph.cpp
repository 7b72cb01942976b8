/*
 * Turns a downloaded record into a glyph without copying its dots: a fixed head, then as many
 * bytes as the head states.
 */
#include "driver/core/base/escapes/SoftFontGlyph.h"

#include "foundation/containers/ByteReader.h"

namespace kestrun {

std::optional<SoftFontGlyph> SoftFontGlyph::Parse(ByteView record) {
  ByteReader reader(record);
  const auto head = reader.Read<Head>();
  if (!head) return std::nullopt;
  const auto data = reader.ReadBytes(head->data_size);
  if (!data) return std::nullopt;

  SoftFontGlyph glyph = {*head, *data};
  if (glyph.IsRotated()) {
    // A rotated character 10 dots wide and 20 high has 10 rows of 20 dots, so 3 bytes each and 30
    // in all. Bytes beyond them are cut off.
    const size_t size = glyph.GetRowSize() * glyph.GetBitmapHeight();
    if (size > data->size()) return std::nullopt;
    glyph.bitmap = data->first(size);
  }
  return glyph;
}

}  // namespace kestrun
