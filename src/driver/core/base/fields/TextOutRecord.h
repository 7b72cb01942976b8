#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/core/base/fields/ShapeRecords.h"
#include "fonts/datafonts/records/UTSerializationParameters.h"
#include "foundation/containers/SharedPtr.h"
#include "foundation/math/ORect.h"
#include "foundation/text/OString.h"
#include "platform/DdiTypes.h"

namespace kestrun {

class DownloadedFont;
class FontMetrics;
class OptionalFontList;

// One piece of text that becomes a text field. The GDI layer fills it, the device places it, and
// the field keeps it. Lengths are in dots.
struct TextOutRecord {
  static constexpr int32_t kUnitScale = 0x10000;
  static constexpr uint32_t kTenthsPerQuadrant = 900;

  void SetIfiMetrics(const IFIMETRICS& metrics, int32_t dots_per_inch);
  // Scales the metrics to another em size, the widths also by the x scale factor.
  void ScaleMetrics(int32_t new_em_size);
  void SetFontMetrics(const FontMetrics& font);
  // For one of the printer's optional fonts. One that has left the list gets empty names.
  void SetPrinterFont(const FontMetrics& font, const OptionalFontList& optional_fonts);
  // Needs the metrics, from which it works out the scales.
  void SetDownloadedFont(const DownloadedFont& font);
  void SetText(std::string_view printer_text) { text = printer_text; }
  void SetRotation(uint16_t tenths) { rotation = tenths; }
  void SetWideText(std::span<const uint16_t> widths) {
    advance_widths.assign(widths.begin(), widths.end());
  }

  // The rotation to the nearest quarter turn.
  uint32_t GetNearestQuadrant() const {
    return (rotation + kTenthsPerQuadrant / 2) / kTenthsPerQuadrant % 4;
  }

  // These lines are in GDI's coordinates, as `origin` is.
  LineRecord MakeUnderlineRecord() const;
  LineRecord MakeStrikeoutRecord() const;
  // Whether a rectangle that GDI fills after the text is the text's own underline or strike-out.
  bool IsUnderlineRect(const ORect& rect) const;
  bool IsStrikeoutRect(const ORect& rect) const;

  // The text, in the printer's code page.
  std::string text;
  uint32_t code_page = 0;  // 0 when none was chosen
  OString encoding_select;
  std::vector<uint16_t> advance_widths;
  int32_t visible_width = 0;
  uint32_t room = 0;  // how many "." fit up to the printable edge

  // What the application said about it.
  StdKestrun::shared_ptr<UTSerializationParameters> serialization;
  bool variable = false;
  bool serialized = false;
  int32_t serial_increment = 0;

  // Where it goes: in GDI's coordinates at first, in the printer's after prtdev::SetTextOrigin.
  OPoint start;
  uint16_t rotation = 0;  // tenths of a degree
  // Where GDI drew it. SetTextOrigin keeps `start` and the whole quarter turns of `rotation` here.
  OPoint origin;
  uint32_t direction = 0;
  uint32_t quadrant = 0;
  ORect background;

  uint32_t color = kColorBlack;
  uint32_t opaque_color = kColorWhite;
  bool white = false;

  // Its size.
  float horizontal_scale = 0;
  float vertical_scale = 0;
  int32_t x_scale_factor = 0;  // kUnitScale is 100 %
  int32_t em_size = 0;         // in 1/256 point
  int32_t resolution = 0;
  int32_t cell_height = 0;
  int32_t ascender = 0;
  int32_t descender = 0;
  int32_t internal_leading = 0;
  int32_t average_width = 0;
  int32_t maximum_width = 0;

  // Its font.
  OString font_selection;
  bool scalable = false;  // by the printer
  bool variable_pitch = false;
  bool vertical_font = false;
  bool bold = false;
  bool italic = false;
  bool printer_bold = false;  // bold, and the printer can make the font so
  bool printer_italic = false;
  // An optional or downloaded font is chosen by these instead.
  bool named_font = false;
  OString font_id;
  OString font_file_name;
  OString font_reference;
  uint32_t font_location = 0;

 private:
  // A line along the text, `offset` below the top of its cells.
  LineRecord MakeLineRecord(int32_t offset) const;
};

}  // namespace kestrun
