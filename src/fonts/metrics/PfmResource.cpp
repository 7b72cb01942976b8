/*
 * Parses a printer font resource into its header, widths, driver block and texts. One reader walks
 * through the header, the width table and the extension, which lie one behind the other, so they
 * must be read in that order. The remaining parts are found through offsets counted from the start
 * of the resource. The first part that cannot be read makes the whole parse fail.
 */
#include "fonts/metrics/PfmResource.h"

#include "foundation/containers/ByteReader.h"

namespace kestrun {
namespace {

#pragma pack(push, 1)

struct PfmExtension {
  uint16_t size;
  uint32_t extended_metrics_offset;
  uint8_t reserved[16];
  uint32_t driver_info_offset;
};

// The command's bytes follow.
struct CommandHeader {
  uint32_t reserved;
  uint16_t length;
};

#pragma pack(pop)

// Holds only with packing: 2 + 4 + 16 bytes. With natural alignment the first offset would move to
// byte 4.
static_assert(offsetof(PfmExtension, driver_info_offset) == 22);
static_assert(sizeof(CommandHeader) == 6);

constexpr uint32_t kNoCommand = 0xFFFFFFFF;
// The three lengths that matter are 32, 44 and 46 bytes: up to the horizontal adjustment, up to
// the PANOSE record, and the whole structure.
constexpr int kMinimumDriverInfoSize = offsetof(PfmDriverInfo, reserved4);
constexpr int kDriverInfoSizeWithPanose = offsetof(PfmDriverInfo, screen_fonts_offset);
constexpr int kFullDriverInfoSize = sizeof(PfmDriverInfo);

// Stores a value that was read; false when the read failed.
template <typename Target, typename Value>
bool Take(Target& target, const std::optional<Value>& value) {
  if (value) target = *value;
  return value.has_value();
}

bool ReadWidths(ByteReader& reader, PfmResource& font) {
  // Without this check the count below would be wrong for a reversed range. For 0x20 to 0xFF it is
  // 224.
  if (font.header.last_char < font.header.first_char) return false;
  font.widths.resize(font.header.last_char - font.header.first_char + 1u);
  for (uint16_t& width : font.widths) {
    if (!Take(width, reader.Read<uint16_t>())) return false;
  }
  // The table ends with an entry that belongs to no character.
  return reader.Read<uint16_t>().has_value();
}

std::optional<std::string_view> ReadCommand(const ByteReader& reader, uint32_t offset) {
  // A missing command is a success with empty text; nullopt is kept for offsets or lengths that do
  // not fit.
  if (offset == kNoCommand) return std::string_view();
  const auto header = reader.At<CommandHeader>(offset);
  if (!header) return std::nullopt;
  const auto command = reader.BytesAt(offset + sizeof(CommandHeader), header->length);
  return command ? std::optional(AsText(*command)) : std::nullopt;
}

bool ReadDriverInfo(const ByteReader& reader, uint32_t offset, PfmResource& font) {
  // Beyond the end this reads as 0, and the size is signed, so zero and negative sizes both fall
  // below the minimum.
  const auto size = reader.PaddedAt<int16_t>(offset);
  if (size < kMinimumDriverInfoSize || !reader.Holds(offset, size)) return false;
  PfmDriverInfo& info = font.driver_info;
  info = reader.PaddedAt<PfmDriverInfo>(offset);
  // The whole structure was read even if the block is shorter, so its last fields may hold bytes
  // that belong to whatever follows. They are reset here.
  if (size < kDriverInfoSizeWithPanose) info.panose = {};
  if (size < kFullDriverInfoSize) info.screen_fonts_offset = 0;
  return Take(font.selection, ReadCommand(reader, info.selection_offset)) &&
         Take(font.deselection, ReadCommand(reader, info.deselection_offset)) &&
         (info.screen_fonts_offset == 0 ||
          Take(font.screen_fonts, reader.TextAt(info.screen_fonts_offset)));
}

bool ReadExtension(ByteReader& reader, PfmResource& font) {
  const auto extension = reader.Read<PfmExtension>();
  if (!extension) return false;
  const uint32_t metrics = extension->extended_metrics_offset;
  const uint32_t driver_info = extension->driver_info_offset;
  // An offset of 0 means that the part is absent, which is no failure and leaves its fields zero.
  return (metrics == 0 || Take(font.extended_metrics, reader.At<EXTTEXTMETRIC>(metrics))) &&
         (driver_info == 0 || ReadDriverInfo(reader, driver_info, font));
}

}  // namespace

std::optional<PfmResource> PfmResource::Parse(ByteView bytes) {
  ByteReader reader(bytes);
  PfmResource font;
  if (!Take(font.header, reader.Read<PfmHeader>())) return std::nullopt;
  const bool has_widths = (font.header.pitch_and_family & PfmHeader::kVariablePitch) != 0;
  // A font of fixed pitch has no table, and its extension follows the header directly.
  if (has_widths && !ReadWidths(reader, font)) return std::nullopt;
  if (!ReadExtension(reader, font)) return std::nullopt;
  if (!Take(font.face_name, reader.TextAt(font.header.face_offset))) return std::nullopt;
  return font;
}

}  // namespace kestrun
