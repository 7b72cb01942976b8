#include "driver/core/base/fields/TextOutRecord.h"

#include <algorithm>

#include "fonts/installed/DownloadedFont.h"
#include "fonts/installed/OptionalFontList.h"
#include "fonts/metrics/FontMetrics.h"

namespace kestrun {
namespace {

constexpr int32_t kEmUnitsPerInch = 72 * 256;
constexpr int32_t kLinePercentOfCell = 5;
constexpr int32_t kZoneTolerance = 2;

// A font that does not know its own size is not scaled.
float GetScale(int32_t wanted, uint16_t nominal) {
  return nominal != 0 ? static_cast<float>(wanted) / nominal : 1.0F;
}

int32_t GetTextHeight(const TextOutRecord& text) {
  return text.quadrant % 2 == 0 ? text.background.Height() : text.background.Width();
}

bool IsInZone(const TextOutRecord& text, const ORect& rect, ORect zone) {
  zone.Inflate(kZoneTolerance, kZoneTolerance);
  return text.rotation % TextOutRecord::kTenthsPerQuadrant == 0 && zone.Contains(rect.TopLeft()) &&
         zone.Contains(rect.BottomRight());
}

}  // namespace

void TextOutRecord::SetIfiMetrics(const IFIMETRICS& metrics, int32_t dots_per_inch) {
  ascender = metrics.fwdWinAscender;
  descender = metrics.fwdWinDescender;
  cell_height = ascender + descender;
  internal_leading = ascender - metrics.fwdTypoAscender;
  average_width = metrics.fwdAveCharWidth;
  maximum_width = metrics.fwdMaxCharInc;
  resolution = dots_per_inch;
  em_size = MulDivInt(metrics.fwdUnitsPerEm, kEmUnitsPerInch, dots_per_inch);
}

void TextOutRecord::ScaleMetrics(int32_t new_em_size) {
  for (int32_t* height : {&cell_height, &ascender, &descender, &internal_leading}) {
    *height = MulDivInt(*height, new_em_size, em_size);
  }
  const int32_t em_width = MulDivInt(new_em_size, x_scale_factor, kUnitScale);
  for (int32_t* width : {&average_width, &maximum_width})
    *width = MulDivInt(*width, em_width, em_size);
  em_size = new_em_size;
}

void TextOutRecord::SetFontMetrics(const FontMetrics& font) {
  scalable = font.IsScalable() && !font.IsBitmapAsScalable();
  variable_pitch = font.IsVariablePitch();
  horizontal_scale = font.GetHorizontalScale();
  vertical_scale = font.GetVerticalScale();
  font_selection = font.GetFontSelection();
  bold = font.IsBold();
  italic = font.IsItalic();
  printer_bold = font.IsBoldWithCapFlag();
  printer_italic = font.IsItalicWithCapFlag();
  vertical_font = font.IsVertical();
}

void TextOutRecord::SetPrinterFont(const FontMetrics& font,
                                   const OptionalFontList& optional_fonts) {
  SetFontMetrics(font);
  named_font = true;
  const OptionalFontInfo* entry = optional_fonts.Find(font.GetFaceName());
  if (!entry) return;
  font_id = entry->font_id;
  font_file_name = entry->file_name;
  font_reference = optional_fonts.GetFontPrefix(font.GetFaceName());
  font_location = entry->location;
}

void TextOutRecord::SetDownloadedFont(const DownloadedFont& font) {
  const DownloadedFontInfo& info = font.GetInfo();
  scalable = font.GetType() == DownloadedFontType::Scalable;
  horizontal_scale = scalable ? 1.0F : GetScale(average_width, info.average_width);
  vertical_scale = scalable ? 1.0F : GetScale(cell_height, info.cell_height);
  variable_pitch = info.average_width != info.cell_width;
  font_selection = font.GetFaceName();
  bold = font.GetWeight() > FW_NORMAL;
  italic = font.IsItalic();
  named_font = true;
  font_id = info.GetFontId();
  font_file_name = info.GetFaceName();
  font_reference = info.GetReference();
  font_location = info.location;
}

LineRecord TextOutRecord::MakeUnderlineRecord() const {
  return MakeLineRecord(WrappingAdd(ascender, descender / 2));
}

LineRecord TextOutRecord::MakeStrikeoutRecord() const {
  return MakeLineRecord(MulDivInt(ascender, 3, 5));
}

LineRecord TextOutRecord::MakeLineRecord(int32_t offset) const {
  int64_t x = origin.x;
  int64_t y = origin.y;
  switch (direction % 4) {
    case 0: y += offset; break;
    case 1:
      x += offset;
      y -= visible_width;
      break;
    case 2:
      x -= visible_width;
      y -= offset;
      break;
    default: x -= offset;
  }
  return {.x = static_cast<int16_t>(x),
          .y = static_cast<int16_t>(y),
          .length = static_cast<uint16_t>(visible_width),
          .thickness =
              static_cast<uint16_t>(std::max(1, MulDivInt(cell_height, kLinePercentOfCell, 100))),
          .vertical = static_cast<uint16_t>(direction % 2),
          .color = white ? kColorWhite : color};
}

// The zone runs from a third of the text's height above its bottom to a sixth below it.
bool TextOutRecord::IsUnderlineRect(const ORect& rect) const {
  const int32_t inside = GetTextHeight(*this) / 3;
  const int32_t outside = GetTextHeight(*this) / 6;
  const auto [left, top, right, bottom] = background;
  const ORect zones[] = {
      {left, WrappingSub(bottom, inside), right, WrappingAdd(bottom, outside)},
      {WrappingSub(right, inside), top, WrappingAdd(right, outside), bottom},
      {left, WrappingSub(top, outside), right, WrappingAdd(top, inside)},
      {WrappingSub(left, outside), top, WrappingAdd(left, inside), bottom},
  };
  return IsInZone(*this, rect, zones[quadrant % 4]);
}

// The zone is the middle third of the text's height.
bool TextOutRecord::IsStrikeoutRect(const ORect& rect) const {
  const int32_t third = GetTextHeight(*this) / 3;
  ORect zone = background;
  zone.Inflate(quadrant % 2 == 0 ? 0 : -third, quadrant % 2 == 0 ? -third : 0);
  return IsInZone(*this, rect, zone);
}

}  // namespace kestrun
