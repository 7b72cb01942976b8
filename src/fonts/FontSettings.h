#pragma once

#include <cstdint>
#include <vector>

namespace kestrun {

class ORegistry;

// Which fonts and variants a printer's settings ask the font manager to offer. A choice is off
// whenever the one that it depends on is.
struct FontSettings {
  static FontSettings Read(const ORegistry& registry);

  bool write_screen_font_mapping = false;
  bool scalable = false;
  bool scalable_condensed_and_expanded = false;
  std::vector<int32_t> percentages;
  bool bitmap = false;
  bool bitmap_as_scalable = false;
  bool bitmap_magnifications = false;
  bool bitmap_condensed_and_expanded = false;
  bool list_downloaded = false;
  bool data_fonts = false;
  bool printer_commands = false;
  bool driver_commands = false;
  bool enumerate_pfm_names = false;
};

inline constexpr char kScreenFontMappingWritten[] = "MODEL:Screen Font Mapping";

}  // namespace kestrun
