/*
 * Lays out a ".pfm" resource as a string of bytes: a fixed header, the optional width table, the
 * extension, the extended metrics, the face name and, if wanted, the driver's block. Blocks are
 * appended as zeros and then filled in by Put, and an offset field receives the position that
 * Append answered, counted from the start of the resource.
 */
#include "tests/fonts/support/PfmBuilder.h"

#include "foundation/containers/Bytes.h"

namespace kestrun {
namespace {

// The offsets are spelt out, so that the driver's own structures are put to the test.
template <typename T>
void Put(std::string& bytes, size_t offset, size_t value) {
  // The field must lie within bytes already appended, or the replacement would lengthen the
  // string. The cast cuts the value to the width of T.
  bytes.replace(offset, sizeof(T), AsText(BytesOf(static_cast<T>(value))));
}

// These answer the offset of what they add.
size_t Append(std::string& bytes, const std::string& more) {
  bytes += more;
  return bytes.size() - more.size();
}

size_t AppendZeros(std::string& bytes, size_t count) {
  return Append(bytes, std::string(count, 0));
}

size_t AppendDriverInfo(std::string& bytes, const PfmBuilder& font) {
  const size_t info = AppendZeros(bytes, 46);
  const size_t command = AppendZeros(bytes, 6);
  Put<uint16_t>(bytes, command + 4, font.selection.size());
  bytes += font.selection;
  // The size is written as given, though the block is 46 bytes long regardless, so a test can
  // state another size.
  Put<int16_t>(bytes, info, font.driver_info_size);
  Put<uint16_t>(bytes, info + 4, font.capabilities);
  Put<int16_t>(bytes, info + 8, font.height / 10);
  Put<uint32_t>(bytes, info + 20, command);
  Put<uint32_t>(bytes, info + 24, 0xFFFFFFFF);
  Put<uint16_t>(bytes, info + 28, font.flags);
  Put<int16_t>(bytes, info + 30, -font.width / 10);
  Put<uint8_t>(bytes, info + 35, 3);  // The PANOSE serif style.
  Put<uint16_t>(bytes, info + 44, Append(bytes, font.screen_fonts + '\0'));
  return info;
}

}  // namespace

std::string PfmBuilder::Build() const {
  std::string bytes(52, 0);
  Put<uint16_t>(bytes, 0, scalable ? 0x81 : 0x80);
  Put<uint16_t>(bytes, 4, resolution);
  Put<uint16_t>(bytes, 6, resolution);
  Put<uint16_t>(bytes, 8, height * 3 / 4);
  Put<uint16_t>(bytes, 10, leading);
  Put<uint16_t>(bytes, 17, weight);
  Put<uint8_t>(bytes, 19, charset);
  Put<uint16_t>(bytes, 22, height);
  Put<uint8_t>(bytes, 24, widths.empty() ? 0x20 : 0x21);
  Put<uint16_t>(bytes, 25, width);
  Put<uint16_t>(bytes, 27, 2 * width);
  Put<uint8_t>(bytes, 29, 'A');
  // Three widths make 'A' + 3 - 1, so 'C' is the last character.
  Put<uint8_t>(bytes, 30, widths.empty() ? 0xFF : 'A' + widths.size() - 1);
  for (const uint16_t entry : widths) bytes += AsText(BytesOf(entry));
  if (!widths.empty()) AppendZeros(bytes, 2);

  const size_t extension = AppendZeros(bytes, 26);
  const size_t extended_metrics = AppendZeros(bytes, 52);
  Put<uint32_t>(bytes, extension + 2, extended_metrics);
  Put<uint16_t>(bytes, extended_metrics + 14, height / 2);  // The height of capitals.
  Put<uint32_t>(bytes, 39, Append(bytes, face + '\0'));
  // With the defaults the face is at 130 and this block at 136, its command at 182 and the screen
  // fonts at 194. A size of 0 leaves the offset zero.
  if (driver_info_size != 0) Put<uint32_t>(bytes, extension + 22, AppendDriverInfo(bytes, *this));
  return bytes;
}

}  // namespace kestrun
