/*
 * Fills one optional font record from registry values and reduces it to a checksum. Load reads in
 * three tiers, each gated by the category and type that it has read before. GetChecksum runs the
 * fields through one CRC, whose seed lets a caller chain several records into a single value.
 */
#include "fonts/installed/OptionalFontInfo.h"

#include "foundation/math/Crc32.h"
#include "foundation/system/ORegistry.h"

namespace kestrun {

void OptionalFontInfo::Load(const ORegistry& registry) {
  name = registry.GetString("Name");
  provider = registry.GetString("Provider");
  type = registry.GetWord("Type", 0);
  category = registry.GetWord("Category", 0);
  description = registry.GetString("Description");
  character_set = registry.GetString("Character Set");
  file_name = registry.GetString("File Name");
  font_id = registry.GetString("Font ID");
  font_group = registry.GetString("Font Group");
  location = registry.GetDword("Location", 0);
  // In a fresh record of another category, the fields below keep their member defaults, such as
  // "Arial" and a ratio of 1.0, not the 0 of an absent value.
  if (!IsCategory1()) return;

  code_page = registry.GetWord("Code Page", 0);
  source_code_page = registry.GetWord("Source Code Page", 0);
  screen_font = registry.GetString("Screen Font");
  italic = registry.GetBool("Italic", 0);
  weight = registry.GetDword("Weight", 0);
  nominal_width = registry.GetDword("Nominal Width", 0);
  horizontal_ratio = registry.GetDword("Horizontal Ratio", 0);
  vertical_ratio = registry.GetDword("Vertical Ratio", 0);
  if (!IsCategory1WithFixedBaseSize()) return;

  base_size = registry.GetDword("Base Size", 0);
  // The table is created before the read, so GetChecksum includes its bytes for each font that
  // gets this far.
  registry.GetBinary("Encoding Table", WritableBytesOf(encoding_table.emplace()));
}

// The order of the updates is part of the result, so moving one changes the checksum of unchanged
// settings.
uint32_t OptionalFontInfo::GetChecksum(uint32_t seed) const {
  Crc32 crc(seed);
  crc.UpdateString(name).UpdateString(provider).UpdateWord(type).UpdateWord(category);
  crc.UpdateString(description).UpdateString(character_set);
  crc.UpdateWord(code_page).UpdateWord(source_code_page);
  crc.UpdateString(file_name).UpdateString(font_id).UpdateString(font_group).UpdateDword(location);
  crc.UpdateString(screen_font).UpdateByte(italic).UpdateDword(weight).UpdateDword(base_size);
  crc.UpdateDword(nominal_width).UpdateDword(horizontal_ratio).UpdateDword(vertical_ratio);
  if (encoding_table) crc.Update(BytesOf(*encoding_table));
  return crc.GetValue();
}

}  // namespace kestrun
