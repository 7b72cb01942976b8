#include "driver/core/base/drawing/Shapes.h"

#include "driver/core/base/prtdev.h"

namespace kestrun {
namespace {

int32_t ScaleRoundingDown(int64_t dots, int32_t units_per_inch, int32_t dots_per_inch) {
  const int64_t product = dots * units_per_inch;
  return SaturateToInt(product / dots_per_inch - (product % dots_per_inch < 0 ? 1 : 0));
}

int32_t ScaleRoundingUp(int64_t dots, int32_t units_per_inch, int32_t dots_per_inch) {
  const int64_t product = dots * units_per_inch;
  return SaturateToInt(product / dots_per_inch + (product % dots_per_inch > 0 ? 1 : 0));
}

}  // namespace

OPoint ToMapUnits(const prtdev& device, OPoint dots) {
  const PrinterModel& model = device.GetModel();
  return {model.ToMapResolution(dots.x, device.GetResolutionX()),
          model.ToMapResolution(dots.y, device.GetResolutionY())};
}

std::optional<InclusiveRect> GetPrinterRectInMapUnits(const prtdev& device) {
  const std::optional<InclusiveRect>& dots = device.GetStockMetrics().GetPrinterRect();
  const int32_t units = device.GetModel().GetMapResolution();
  if (!dots || units == 0) return dots;
  return InclusiveRect{ScaleRoundingUp(dots->left, units, device.GetResolutionX()),
                       ScaleRoundingUp(dots->top, units, device.GetResolutionY()),
                       ScaleRoundingDown(dots->right, units, device.GetResolutionX()),
                       ScaleRoundingDown(dots->bottom, units, device.GetResolutionY())};
}

Coats Coats::ForLine(const prtdev& device, uint32_t color) {
  const Flags<LineCapability> pens = device.GetModel().GetCapabilities().line;
  return {device, color, pens.Has(LineCapability::WhitePen), pens.Has(LineCapability::InversePen)};
}

Coats Coats::ForBox(const prtdev& device, uint32_t color) {
  const Flags<BoxCapability> pens = device.GetModel().GetCapabilities().box;
  return {device, color, pens.Has(BoxCapability::WhitePen), pens.Has(BoxCapability::InversePen)};
}

Coats::Coats(const prtdev& device, uint32_t color, bool white_pen, bool inverse_pen) {
  if (color == kColorWhite && !white_pen) {
    // Black that is then inverted is white, whatever lay under it.
    count_ = inverse_pen ? std::size(colors_) : 0;
  } else if (color != kColorInverse && device.IsColorMode() && !device.IsColorOutput()) {
    colors_[0] = device.FindNearestPaletteColor(color);
  } else {
    colors_[0] = color;
  }
}

}  // namespace kestrun
