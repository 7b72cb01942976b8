#pragma once

#include <optional>

#include "fonts/FixedPoint.h"
#include "fonts/encodings/EncodingTable.h"
#include "foundation/text/OString.h"
#include "platform/Gdi.h"
#include "platform/Kernel.h"

namespace kestrun {

class ORegistry;

// A font that a printer may hold besides its built-in ones, for example on a memory module.
struct OptionalFontInfo {
  static constexpr uint16_t kTrueTypeCategory = 1;
  static constexpr uint16_t kFixedBaseSizeType = 2;
  static constexpr char kAnyLocation = '*';

  // Reads the values under the registry's base path. An absent one gives 0 or the empty text.
  void Load(const ORegistry& registry);
  uint32_t GetChecksum(uint32_t seed) const;

  // A printer-resident TrueType font, which is offered with the metrics of its screen font.
  bool IsCategory1() const { return category == kTrueTypeCategory; }
  bool HasFixedBaseSize() const { return type == kFixedBaseSizeType; }
  bool IsCategory1WithFixedBaseSize() const { return IsCategory1() && HasFixedBaseSize(); }
  const OString& GetName() const { return name; }
  const OString& GetScreenFont() const { return screen_font; }
  float GetNominalWidth() const { return FixedToFloat(nominal_width); }
  float GetScaleFactor() const { return FixedToFloat(horizontal_ratio); }

  OString name;
  OString provider;
  uint16_t type = 1;
  uint16_t category = 0;
  OString description;
  OString character_set;
  OString file_name;
  OString font_id;
  OString font_group;
  uint32_t location = kAnyLocation;  // The low byte is the letter of a drive or module.

  // Read for category 1 only. The last three are 16.16 fixed point.
  uint16_t code_page = static_cast<uint16_t>(GetACP());
  uint16_t source_code_page = code_page;
  OString screen_font = "Arial";
  uint8_t italic = 0;
  uint32_t weight = FW_NORMAL;
  uint32_t nominal_width = kFixedOne;
  uint32_t horizontal_ratio = kFixedOne;
  uint32_t vertical_ratio = kFixedOne;

  // Read for category 1 with a fixed base size only.
  uint32_t base_size = 120;  // Tenths of a point.
  std::optional<EncodingTable> encoding_table;
};

}  // namespace kestrun
