// From the design size of a font to the size in use.
#include <algorithm>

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

// 300 pixels at a resolution of 600 are half an inch, and so give half of kPointsPerInch.
float FontMetrics::PixelsToPoints(float pixels) const {
  return pixels / scaling_.resolution_y * kPointsPerInch;
}

// A target resolution of 0 means that the design resolution is kept. Otherwise a length of 50
// designed at 300 becomes 100 at a target of 600.
int32_t FontMetrics::ScaleToTargetResolution(int32_t value) const {
  if (scaling_.target_resolution == 0) return value;
  return MulDivInt(value, scaling_.target_resolution, header_.vertical_resolution);
}

// Applies the resolution first and the magnification second. The ratio counts in units of
// kUnitRatio, which leaves the value as it is.
int32_t FontMetrics::ScaleBitmap(int32_t value, uint16_t ratio) const {
  return MulDivInt(ScaleToTargetResolution(value), ratio, kUnitRatio);
}

void FontMetrics::SetSize(int32_t height, int32_t width) {
  size_in_use_ = ComputeSize(height, width);
}

// A request follows GDI's convention: a positive height is that of the cell, a negative one that
// of the characters, and 0 asks for the design height. A font that is not scalable ignores the
// request and takes its height from the ratios in scaling_.
FontMetrics::Size FontMetrics::ComputeSize(int32_t height, int32_t width) const {
  int32_t cell_height = static_cast<int16_t>(height);
  if (!IsScalable()) {
    cell_height = ScaleBitmap(header_.pixel_height, scaling_.vertical_ratio);
  } else if (cell_height == 0) {
    cell_height = header_.pixel_height;
  } else if (cell_height < 0) {
    // Turns a character height into a cell height, the reverse of CellToCharHeight. With a design
    // character height of 80 in a cell of 100, a request of -40 gives 40 / 0.8 = 50.
    cell_height = RoundToInt(static_cast<float>(-cell_height) /
                             Ratio(GetDesignCharHeight(), header_.pixel_height));
  }
  // A width of 0 tells ScaleWidthAt to let the width follow the height. It is also forced when the
  // average width is 0, because that width is a divisor there.
  const bool takes_width = IsEnumeratedAsScalable() && header_.average_width != 0;
  return {.height = static_cast<int16_t>(cell_height),
          .width = takes_width ? static_cast<uint16_t>(width) : uint16_t{0}};
}

int32_t FontMetrics::ScaleWidth(int32_t value) const { return ScaleWidthAt(size_in_use_, value); }

int32_t FontMetrics::ScaleHeight(int32_t value) const { return ScaleHeightAt(size_in_use_, value); }

int32_t FontMetrics::ScaleWidthAt(Size size, int32_t value) const {
  if (!IsScalable()) return ScaleBitmap(value, scaling_.horizontal_ratio);
  const int32_t scaled = ScaleHeightAt(size, value);
  if (size.width == 0) {
    // No width of its own: the height's scale applies, corrected by the proportion of the two
    // ratios. A horizontal ratio twice the vertical one doubles the width.
    return MulDivInt(scaled, scaling_.horizontal_ratio, scaling_.vertical_ratio);
  }
  // The height cancels out, leaving value * width / average width. With a design cell of 100, an
  // average width of 50 and a size of 200 by 75, a value of 50 is first scaled to 100, then to 100
  // * 7500 / 10000 = 75, the width asked for.
  return MulDivInt(scaled, WrappingMul(size.width, header_.pixel_height),
                   WrappingMul(size.height, header_.average_width));
}

int32_t FontMetrics::ScaleHeightAt(Size size, int32_t value) const {
  if (!IsScalable()) return ScaleBitmap(value, scaling_.vertical_ratio);
  return MulDivInt(value, size.height, header_.pixel_height);
}

// The size in use counts only for a bitmap font that is treated as scalable; other fonts report
// their fixed ratio.
float FontMetrics::GetHorizontalScale() const {
  if (!IsBitmapAsScalable()) return Ratio(scaling_.horizontal_ratio, kUnitRatio);
  if (size_in_use_.width == 0) {
    return Ratio(scaling_.horizontal_ratio, scaling_.vertical_ratio) * GetVerticalScale();
  }
  // Compares the width in use with the average width at the target resolution: 80 against 40 is a
  // scale of 2.
  return Ratio(size_in_use_.width, ScaleToTargetResolution(header_.average_width));
}

float FontMetrics::GetVerticalScale() const {
  if (!IsBitmapAsScalable()) return Ratio(scaling_.vertical_ratio, kUnitRatio);
  return Ratio(size_in_use_.height, GetTargetCellHeight());
}

std::span<const uint16_t> FontMetrics::GetWidths() const {
  if (!widths_) return {};
  return *widths_;
}

int32_t FontMetrics::GetCharWidth(uint8_t character) const {
  // A character below the first one wraps to a huge index, so the single comparison with the
  // table's size rejects characters on both sides of it.
  const size_t index = size_t{character} - header_.first_char;
  if (const std::span<const uint16_t> widths = GetWidths(); index < widths.size()) {
    return ScaleWidth(widths[index]);
  }
  // Without a table entry, a lead byte takes the maximum width, since it opens a double-byte
  // character; other bytes take the average.
  const bool is_lead_byte = IsDBCSLeadByteEx(CharsetToCodePage(header_.charset), character);
  return ScaleWidth(is_lead_byte ? header_.maximum_width : header_.average_width);
}

FontMetrics::GdiMetrics FontMetrics::GetLogFontAndTextMetrics() const {
  return GetLogFontAndTextMetricsAt(size_in_use_);
}

FontMetrics::GdiMetrics FontMetrics::GetDesignLogFontAndTextMetrics() const {
  // Zeros select the design height of a scalable font, and size_in_use_ stays untouched.
  return GetLogFontAndTextMetricsAt(ComputeSize(0, 0));
}

FontMetrics::GdiMetrics FontMetrics::GetLogFontAndTextMetricsAt(Size size) const {
  const auto scale_width = [&](int32_t value) { return ScaleWidthAt(size, value); };
  const auto scale_height = [&](int32_t value) { return ScaleHeightAt(size, value); };
  GdiMetrics result{};
  LOGFONTW& font = result.log_font;
  TEXTMETRICW& metrics = result.text_metrics;
  // The height in use is a cell height. GDI reads a positive lfHeight as just that, so one value
  // serves both structures.
  font.lfHeight = metrics.tmHeight = size.height;
  font.lfWidth = metrics.tmAveCharWidth = scale_width(header_.average_width);
  font.lfWeight = metrics.tmWeight = header_.weight;
  font.lfItalic = metrics.tmItalic = header_.italic;
  font.lfUnderline = metrics.tmUnderlined = header_.underline;
  font.lfStrikeOut = metrics.tmStruckOut = header_.strike_out;
  font.lfCharSet = metrics.tmCharSet = header_.charset;

  font.lfOutPrecision = OUT_CHARACTER_PRECIS;
  font.lfClipPrecision = CLIP_CHARACTER_PRECIS;
  // LOGFONT and TEXTMETRIC encode the pitch differently: VARIABLE_PITCH is 2 here, whereas bit 0
  // of tmPitchAndFamily marks a variable pitch. Hence the two values come from separate fields and
  // must not be swapped.
  font.lfPitchAndFamily = pitch_and_family_;
  // The name holds no NUL, and the rest of the field is zero already.
  const WideView face_name = face_name_.Wide().substr(0, std::size(font.lfFaceName) - 1);
  std::copy(face_name.begin(), face_name.end(), font.lfFaceName);

  metrics.tmAscent = scale_height(header_.ascent);
  // Taken as the rest rather than scaled by itself, so that ascent and descent add up to the
  // height whatever the rounding did. A height of 50 with an ascent of 38 leaves 12.
  metrics.tmDescent = WrappingSub(metrics.tmHeight, metrics.tmAscent);
  metrics.tmInternalLeading = scale_height(header_.internal_leading);
  metrics.tmExternalLeading = scale_height(header_.external_leading);
  metrics.tmMaxCharWidth = scale_width(header_.maximum_width);
  metrics.tmDigitizedAspectX = scaling_.resolution_x;
  metrics.tmDigitizedAspectY = scaling_.resolution_y;
  metrics.tmFirstChar = header_.first_char;
  metrics.tmLastChar = header_.last_char;
  // The header counts these two from the first character: 0x20 with a stored 0x0E gives 0x2E. A
  // stored 0 gives the first character itself.
  metrics.tmDefaultChar = static_cast<WCHAR>(header_.first_char + header_.default_char);
  metrics.tmBreakChar = static_cast<WCHAR>(header_.first_char + header_.break_char);
  metrics.tmPitchAndFamily = header_.pitch_and_family;
  return result;
}

}  // namespace kestrun
