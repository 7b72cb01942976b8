#include "driver/core/dpl/softfonts/SoftFontFormat.h"

#include "driver/core/base/escapes/SoftFontGlyph.h"
#include "fonts/installed/DownloadedFontInfo.h"

namespace kestrun {
namespace {

constexpr int32_t kQuartersPerDot = 4;

SoftFontOrientation GetOrientation(bool rotated) {
  return rotated ? SoftFontOrientation::ReverseLandscape : SoftFontOrientation::Portrait;
}

CharacterDescriptor BuildCharacterDescriptor(const SoftFontGlyph& glyph) {
  const SoftFontGlyph::Head& head = glyph.head;
  return {.orientation = GetOrientation(glyph.IsRotated()),
          .left_offset = glyph.IsRotated() ? -head.offset : 0,
          .top_offset = glyph.IsRotated() ? head.width : head.offset,
          .width = glyph.GetBitmapWidth(),
          .height = glyph.GetBitmapHeight(),
          .delta_x = kQuartersPerDot * head.width};
}

constexpr uint8_t GetDotMask(size_t x) { return static_cast<uint8_t>(0x80 >> (x % 8)); }

Bytes TurnByHalf(const SoftFontGlyph& glyph) {
  const size_t width = glyph.GetBitmapWidth();
  const size_t row_size = glyph.GetRowSize();
  Bytes turned(glyph.bitmap.size());
  for (size_t row = 0; row < turned.size(); row += row_size) {
    const ByteView source = glyph.bitmap.subspan(turned.size() - row - row_size, row_size);
    for (size_t x = 0; x < width; ++x) {
      const size_t source_x = width - 1 - x;
      if (source[source_x / 8] & GetDotMask(source_x)) turned[row + x / 8] |= GetDotMask(x);
    }
  }
  return turned;
}

}  // namespace

FontDescriptor BuildFontDescriptor(const DownloadedFontInfo& font) {
  FontDescriptor descriptor;
  descriptor.baseline = font.baseline;
  descriptor.cell_width = font.cell_width;
  descriptor.cell_height = font.cell_height;
  descriptor.orientation = GetOrientation(font.rotated != 0);
  descriptor.proportional = font.average_width != font.cell_width;
  descriptor.height = kQuartersPerDot * font.cell_height;
  descriptor.x_height = kQuartersPerDot * (font.cell_height - 1);
  font.GetFaceName().copy(descriptor.name, sizeof descriptor.name);
  return descriptor;
}

Bytes BuildCharacter(const SoftFontGlyph& glyph) {
  Bytes character;
  AppendBytes(character, BytesOf(BuildCharacterDescriptor(glyph)));
  if (glyph.IsRotated()) {
    AppendBytes(character, TurnByHalf(glyph));
  } else {
    AppendBytes(character, glyph.bitmap);
  }
  return character;
}

}  // namespace kestrun
