// From the design size of a font to the size in use.
#include "fonts/Points.h"
#include "fonts/metrics/FontMetrics.h"
#include "foundation/math/Arithmetic.h"
#include "foundation/text/CharacterSets.h"
#include "platform/Kernel.h"

namespace kestrun {
namespace {

float Ratio(int32_t numerator, int32_t denominator) {
  return static_cast<float>(numerator) / static_cast<float>(denominator);
}

}  // namespace

float FontMetrics::CellToCharHeight(int32_t cell_height) const {
  return static_cast<float>(cell_height) * static_cast<float>(GetDesignCharHeight()) /
         header_.pixel_height;
}

float FontMetrics::PixelsToPoints(float pixels) const {
  return pixels / scaling_.resolution_y * kPointsPerInch;
}

int32_t FontMetrics::ScaleToTargetResolution(int32_t value) const {
  if (scaling_.target_resolution == 0) return value;
  return MulDivInt(value, scaling_.target_resolution, header_.vertical_resolution);
}

int32_t FontMetrics::ScaleBitmap(int32_t value, uint16_t ratio) const {
  return MulDivInt(ScaleToTargetResolution(value), ratio, kUnitRatio);
}

void FontMetrics::SetSize(int32_t height, int32_t width) {
  int32_t cell_height = static_cast<int16_t>(height);
  if (!IsScalable()) {
    cell_height = ScaleBitmap(header_.pixel_height, scaling_.vertical_ratio);
  } else if (cell_height == 0) {
    cell_height = header_.pixel_height;
  } else if (cell_height < 0) {
    cell_height = RoundToInt(static_cast<float>(-cell_height) /
                             Ratio(GetDesignCharHeight(), header_.pixel_height));
  }
  height_in_use_ = static_cast<int16_t>(cell_height);
  const bool takes_width = IsEnumeratedAsScalable() && header_.average_width != 0;
  width_in_use_ = takes_width ? static_cast<uint16_t>(width) : 0;
}

int32_t FontMetrics::ScaleWidth(int32_t value) const {
  if (!IsScalable()) return ScaleBitmap(value, scaling_.horizontal_ratio);
  const int32_t scaled = ScaleHeight(value);
  if (width_in_use_ == 0) {
    return MulDivInt(scaled, scaling_.horizontal_ratio, scaling_.vertical_ratio);
  }
  return MulDivInt(scaled, WrappingMul(width_in_use_, header_.pixel_height),
                   WrappingMul(height_in_use_, header_.average_width));
}

int32_t FontMetrics::ScaleHeight(int32_t value) const {
  if (!IsScalable()) return ScaleBitmap(value, scaling_.vertical_ratio);
  return MulDivInt(value, height_in_use_, header_.pixel_height);
}

float FontMetrics::GetHorizontalScale() const {
  if (!IsBitmapAsScalable()) return Ratio(scaling_.horizontal_ratio, kUnitRatio);
  if (width_in_use_ == 0) {
    return Ratio(scaling_.horizontal_ratio, scaling_.vertical_ratio) * GetVerticalScale();
  }
  return Ratio(width_in_use_, ScaleToTargetResolution(header_.average_width));
}

float FontMetrics::GetVerticalScale() const {
  if (!IsBitmapAsScalable()) return Ratio(scaling_.vertical_ratio, kUnitRatio);
  return Ratio(height_in_use_, GetTargetCellHeight());
}

int32_t FontMetrics::GetCharWidth(uint8_t character) const {
  const size_t index = size_t{character} - header_.first_char;
  if (index < widths_.size()) return ScaleWidth(widths_[index]);
  const bool is_lead_byte = IsDBCSLeadByteEx(CharsetToCodePage(header_.charset), character);
  return ScaleWidth(is_lead_byte ? header_.maximum_width : header_.average_width);
}

FontMetrics::GdiMetrics FontMetrics::GetLogFontAndTextMetrics() const {
  GdiMetrics result{};
  LOGFONTW& font = result.log_font;
  TEXTMETRICW& metrics = result.text_metrics;
  font.lfHeight = metrics.tmHeight = height_in_use_;
  font.lfWidth = metrics.tmAveCharWidth = ScaleWidth(header_.average_width);
  font.lfWeight = metrics.tmWeight = header_.weight;
  font.lfItalic = metrics.tmItalic = header_.italic;
  font.lfUnderline = metrics.tmUnderlined = header_.underline;
  font.lfStrikeOut = metrics.tmStruckOut = header_.strike_out;
  font.lfCharSet = metrics.tmCharSet = header_.charset;

  font.lfOutPrecision = OUT_CHARACTER_PRECIS;
  font.lfClipPrecision = CLIP_CHARACTER_PRECIS;
  font.lfPitchAndFamily = pitch_and_family_;
  WideStringCopy(font.lfFaceName, face_name_.Wide());

  metrics.tmAscent = ScaleHeight(header_.ascent);
  metrics.tmDescent = WrappingSub(metrics.tmHeight, metrics.tmAscent);
  metrics.tmInternalLeading = ScaleHeight(header_.internal_leading);
  metrics.tmExternalLeading = ScaleHeight(header_.external_leading);
  metrics.tmMaxCharWidth = ScaleWidth(header_.maximum_width);
  metrics.tmDigitizedAspectX = scaling_.resolution_x;
  metrics.tmDigitizedAspectY = scaling_.resolution_y;
  metrics.tmFirstChar = header_.first_char;
  metrics.tmLastChar = header_.last_char;
  metrics.tmDefaultChar = static_cast<WCHAR>(header_.first_char + header_.default_char);
  metrics.tmBreakChar = static_cast<WCHAR>(header_.first_char + header_.break_char);
  metrics.tmPitchAndFamily = header_.pitch_and_family;
  return result;
}

}  // namespace kestrun
