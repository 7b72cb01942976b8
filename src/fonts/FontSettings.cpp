#include "fonts/FontSettings.h"

#include "fonts/FontBounds.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/system/ORegistry.h"

namespace kestrun {

FontSettings FontSettings::Read(const ORegistry& registry) {
  const auto is_on = [&](const OString& name, bool fallback) {
    return registry.GetBool(name, fallback) != 0;
  };
  FontSettings settings;
  settings.write_screen_font_mapping = !registry.GetBool(kScreenFontMappingWritten, false);
  settings.scalable = is_on("Settings:Fonts/Scalable:: Enabled"_text, true);
  settings.scalable_condensed_and_expanded =
      settings.scalable &&
      is_on("Settings:Fonts/Scalable:: Enumerate Condensed & Expanded"_text, true);
  if (settings.scalable && is_on("Settings:Fonts/Scalable:: Enumerate Percentages"_text, false)) {
    const OString list = registry.GetString("Settings:Fonts/Scalable:: Percentages"_text);
    const OStringArray items = OStringArray::Split(list, ",");
    if (static_cast<size_t>(items.GetSize()) > kMaxFontPercentages) {
      ReportDamagedData("The font percentages hold more than " +
                        OString::FromUnsigned(kMaxFontPercentages) + " items; none is offered.");
    } else {
      for (const OString& item : items) settings.percentages.push_back(item.ToInt());
    }
  }

  settings.bitmap = is_on("Settings:Fonts/Bitmap:: Enabled"_text, true);
  settings.bitmap_as_scalable =
      settings.bitmap && is_on("Settings:Fonts/Bitmap:: Enumerate as Scalable"_text, false);
  settings.bitmap_magnifications =
      settings.bitmap && is_on("Settings:Fonts/Bitmap:: Enumerate Magnifications"_text, true);
  settings.bitmap_condensed_and_expanded =
      settings.bitmap_magnifications &&
      is_on("Settings:Fonts/Bitmap:: Enumerate Condensed & Expanded"_text, true);

  settings.list_downloaded = is_on("Settings:Fonts/Downloaded:: List as Printer Fonts"_text, false);
  if (is_on("Settings:Fonts/Utility:: Enabled"_text, true)) {
    settings.data_fonts = is_on("Settings:Fonts/Utility:: Data Fonts"_text, true);
    settings.printer_commands = is_on("Settings:Fonts/Utility:: Printer Commands"_text, false);
    settings.driver_commands = is_on("Settings:Fonts/Utility:: Driver Commands"_text, false);
  }
  settings.enumerate_pfm_names = registry.GetBool("Debug:Enumerate PFM Names"_text, false);
  return settings;
}

}  // namespace kestrun
