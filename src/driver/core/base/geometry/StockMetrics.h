#pragma once

#include <cstdint>
#include <optional>

#include "driver/core/base/geometry/InclusiveRect.h"
#include "driver/core/base/geometry/LabelParameters.h"
#include "foundation/math/OMeasure.h"
#include "foundation/math/OPoint.h"

namespace kestrun {

class DevmodeHolder;
class PrinterModel;

// The geometry of the job's label: the page that GDI sees, the printable area within it, and how
// both lie in the printer's coordinates. Sizes and offsets are as GDI sees the page.
class StockMetrics {
 public:
  // Throws OException when the printer has no stock for the DEVMODE.
  void Setup(const PrinterModel& model, const DevmodeHolder& devmode);
  void Setup(const LabelParameters& parameters) { parameters_ = parameters; }
  void Compute();

  const LabelParameters& GetParameters() const { return parameters_; }
  // Quarter turns. Unlike the device's, they are not halved for a printer that flips by itself.
  uint32_t GetOrientation() const { return parameters_.orientation; }
  bool IsCardStock() const { return parameters_.card_stock; }
  bool IsVariableLength() const { return parameters_.variable_length; }
  OMeasure GetVariableTopMargin() const { return parameters_.variable_top_margin; }
  OMeasure GetVariableBottomMargin() const { return parameters_.variable_bottom_margin; }
  // The unprintable margins in effect, on the unturned label. They may be negative.
  const Margins& GetMargins() const { return layout_.margins; }

  // Sizes in dots are rounded up, everything else to the nearest.
  OPoint GetPhysicalPageSize() const;
  OPoint GetPhysicalPageSizeTenthMm() const;
  OPoint GetPhysicalPageSizeMicrometres() const;
  OPoint GetPrintableSize() const { return printable_size_; }
  OPoint GetPrintableSizeTenthMm() const;
  OPoint GetPrintableSizeMicrometres() const;
  OPoint GetPhysicalOffset() const;
  OPoint GetPhysicalOffsetMicrometres() const;

  // The rest is in dots.

  // What GDI's positions are reduced by before they are turned into the printer's.
  OPoint GetOriginShift() const { return origin_shift_; }
  // The part of that which the stock's place under the print head causes.
  OPoint GetTrackingShift() const { return tracking_shift_; }
  // The user's offsets, turned with the page.
  OPoint GetOffsetDots() const { return offset_dots_; }
  // What can be printed: in GDI's coordinates, and in the printer's (if anything).
  const InclusiveRect& GetPrintableRect() const { return printable_rect_; }
  const std::optional<InclusiveRect>& GetPrinterRect() const { return printer_rect_; }

  static int32_t MicrometresToDots(int64_t micrometres, int32_t dots_per_inch);
  static int32_t MicrometresToDotsRoundedUp(int64_t micrometres, int32_t dots_per_inch);

 private:
  Vector GetOffset() const;
  OPoint GetPageResolution() const;
  OPoint ToDots(Vector micrometres) const;
  OPoint ToDotsRoundedUp(Vector micrometres) const;
  Vector GetUserOffsetDots() const;
  InclusiveRect ComputePrintableRect() const;
  std::optional<InclusiveRect> ComputePrinterRect() const;

  LabelParameters parameters_;
  LabelLayout layout_;
  OPoint printable_size_;
  OPoint origin_shift_;
  OPoint tracking_shift_;
  OPoint offset_dots_;
  InclusiveRect printable_rect_;
  std::optional<InclusiveRect> printer_rect_;
};

}  // namespace kestrun
