/*
 * Turns the stock, DEVMODE and printer figures into the geometry of page and label in dots,
 * micrometres and tenths of a millimetre. Setup only stores the parameters; Compute must follow,
 * as it lays out the label and caches the layout, shifts and rectangles that the getters read.
 * Other sizes and offsets are converted from the cached layout on each call. Sums are made in 64
 * bits and saturated when they become points or rectangles.
 */
#include "driver/core/base/geometry/StockMetrics.h"

#include <algorithm>

#include "foundation/diagnostics/OException.h"
#include "foundation/math/Arithmetic.h"
#include "foundation/math/Micrometres.h"
#include "model/PrinterModel.h"
#include "model/stocks/StockList.h"
#include "platform/Errors.h"
#include "settings/job/devmode/DevmodeHolder.h"

namespace kestrun {
namespace {

// A distance on the unturned label, as it lies on a page that is turned by `turns` quarters.
Vector Turn(Vector v, uint32_t turns) {
  // With y pointing down, 3 right and 1 down becomes 1 left and 3 down after one quarter: {3, 1}
  // gives {-1, 3}. Shifts need these signs; sizes go through TurnSize, which only swaps.
  switch (turns % 4) {
    case 0: return v;
    case 1: return {-v.y, v.x};
    case 2: return {-v.x, -v.y};
    default: return {v.y, -v.x};
  }
}

Vector TurnSize(Vector size, uint32_t turns) {
  return turns % 2 == 0 ? size : Vector{size.y, size.x};
}

OPoint ToPoint(Vector v) { return {SaturateToInt(v.x), SaturateToInt(v.y)}; }

OMeasure ToMeasure(int64_t micrometres) {
  return OMeasure::FromMicrometres(SaturateToInt(micrometres));
}

OPoint ToTenthMm(Vector v) {
  return {ToMeasure(v.x).GetTenthMillimetres(), ToMeasure(v.y).GetTenthMillimetres()};
}

InclusiveRect MakeRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return {SaturateToInt(left), SaturateToInt(top), SaturateToInt(right), SaturateToInt(bottom)};
}

void ReadStock(const Stock& stock, LabelParameters& label) {
  label.stock_size = {stock.GetWidth(), stock.GetHeight()};
  label.stock_margins = {stock.GetLeftMargin(), stock.GetRightMargin(), stock.GetTopMargin(),
                         stock.GetBottomMargin()};
  label.card_stock = stock.IsCardStock();
  label.variable_length = stock.IsContinuousVariableLength();
  label.variable_top_margin = ToMeasure(stock.GetVariableTopMargin());
  label.variable_bottom_margin = ToMeasure(stock.GetVariableBottomMargin());
}

void ReadPrinter(const PrinterModel& model, LabelParameters& label) {
  label.user_offset = {model.GetHorizontalOffset().GetMicrometres(),
                       model.GetVerticalOffset().GetMicrometres()};
  label.system = model.GetTransformSystem();
  label.transform_orientation = model.GetTransformOrientation() % 4U;
  label.tracking = model.GetStockTracking();
  label.maximum_size = {model.GetPrintableWidth().GetMicrometres(),
                        model.GetMaximumStockHeight().GetMicrometres()};
  label.unprintable_width = model.GetUnprintableWidth().GetMicrometres();
  label.has_unprintable_margins = model.HasUnprintableMargins();
  // Without them the fields keep their zeros, which LayOutCard needs because it reads them without
  // checking the flag.
  if (label.has_unprintable_margins) {
    label.unprintable_margins = {
        model.GetUnprintableLeft().GetMicrometres(), model.GetUnprintableRight().GetMicrometres(),
        model.GetUnprintableTop().GetMicrometres(), model.GetUnprintableBottom().GetMicrometres()};
  }
}

}  // namespace

void StockMetrics::Setup(const PrinterModel& model, const DevmodeHolder& devmode) {
  const DEVMODEW& fields = *devmode.GetDevmode();
  StockList stocks(model);
  const Stock* stock = stocks.GetStockForDevmode(fields);
  // A refusal leaves the parameters of an earlier Setup untouched, as they are replaced only at
  // the end.
  if (!stock)
    throw OException::Refusal(ERROR_INVALID_DATA,
                              "The printer has no stock for the DEVMODE's paper size.");

  LabelParameters label;
  label.orientation =
      (static_cast<uint32_t>(devmode.GetOrientation()) + model.GetDefaultOrientationSetting()) % 4;
  label.resolution = {fields.dmPrintQuality, fields.dmYResolution};
  ReadStock(*stock, label);
  ReadPrinter(model, label);
  Setup(label);
}

void StockMetrics::Compute() {
  const uint32_t turns = GetOrientation();
  const Vector user = parameters_.user_offset;
  // The layout comes first because the sizes and shifts are derived from it. Both rectangles come
  // last because they read the printable size, the offsets and the tracking shift set just before.
  layout_ = LayOutLabel(parameters_);
  printable_size_ = ToDotsRoundedUp(TurnSize(layout_.printable_size, turns));
  tracking_shift_ = ToDots(Turn(layout_.shift, turns));
  // The user's offset is subtracted because positions are reduced by this shift, so a positive
  // offset moves the print forward.
  origin_shift_ = ToDots(Turn({layout_.shift.x - user.x, layout_.shift.y - user.y}, turns));
  offset_dots_ = ToPoint(Turn(GetUserOffsetDots(), turns));
  printable_rect_ = ComputePrintableRect();
  printer_rect_ = ComputePrinterRect();
}

OPoint StockMetrics::GetPhysicalPageSize() const {
  return ToDotsRoundedUp(TurnSize(layout_.physical_size, GetOrientation()));
}

OPoint StockMetrics::GetPhysicalPageSizeTenthMm() const {
  return ToTenthMm(TurnSize(layout_.physical_size, GetOrientation()));
}

OPoint StockMetrics::GetPhysicalPageSizeMicrometres() const {
  return ToPoint(TurnSize(layout_.physical_size, GetOrientation()));
}

OPoint StockMetrics::GetPrintableSizeTenthMm() const {
  return ToTenthMm(TurnSize(layout_.printable_size, GetOrientation()));
}

OPoint StockMetrics::GetPrintableSizeMicrometres() const {
  return ToPoint(TurnSize(layout_.printable_size, GetOrientation()));
}

OPoint StockMetrics::GetPhysicalOffset() const { return ToDots(GetOffset()); }

OPoint StockMetrics::GetPhysicalOffsetMicrometres() const { return ToPoint(GetOffset()); }

int32_t StockMetrics::MicrometresToDots(int64_t micrometres, int32_t dots_per_inch) {
  return ToMeasure(micrometres).GetDots(static_cast<uint32_t>(dots_per_inch));
}

int32_t StockMetrics::MicrometresToDotsRoundedUp(int64_t micrometres, int32_t dots_per_inch) {
  // Adding one less than the divisor rounds up: 100000 micrometres at 203 dots per inch are 799.2
  // dots and give 800, where MicrometresToDots gives 799.
  return SaturateToInt((micrometres * dots_per_inch + kMicrometresPerInch - 1) /
                       kMicrometresPerInch);
}

// The margins at the top left of the turned page.
Vector StockMetrics::GetOffset() const {
  const Margins& margins = layout_.margins;
  switch (GetOrientation()) {
    case 0: return {margins.left, margins.top};
    case 1: return {margins.bottom, margins.left};
    case 2: return {margins.right, margins.bottom};
    default: return {margins.top, margins.right};
  }
}

OPoint StockMetrics::GetPageResolution() const {
  // The resolution belongs to the unturned label, so 300 by 600 becomes 600 by 300 on a page
  // turned by one quarter.
  return ToPoint(TurnSize({parameters_.resolution.x, parameters_.resolution.y}, GetOrientation()));
}

OPoint StockMetrics::ToDots(Vector micrometres) const {
  const OPoint resolution = GetPageResolution();
  return {MicrometresToDots(micrometres.x, resolution.x),
          MicrometresToDots(micrometres.y, resolution.y)};
}

OPoint StockMetrics::ToDotsRoundedUp(Vector micrometres) const {
  const OPoint resolution = GetPageResolution();
  return {MicrometresToDotsRoundedUp(micrometres.x, resolution.x),
          MicrometresToDotsRoundedUp(micrometres.y, resolution.y)};
}

Vector StockMetrics::GetUserOffsetDots() const {
  return {MicrometresToDots(parameters_.user_offset.x, parameters_.resolution.x),
          MicrometresToDots(parameters_.user_offset.y, parameters_.resolution.y)};
}

// Without the strips that the user's offsets push off the label, but never less than one dot.
InclusiveRect StockMetrics::ComputePrintableRect() const {
  const int64_t last_x = int64_t{printable_size_.x} - 1;
  const int64_t last_y = int64_t{printable_size_.y} - 1;
  const auto cut = [](int64_t offset, int64_t last) {
    return std::max<int64_t>(0, std::min(offset, last));
  };
  // A positive offset cuts the right or bottom, a negative one the left or top. At 800 dots wide,
  // 10 leaves 0 to 789 and -10 leaves 10 to 799; 5000 is held to 799 and leaves dot 0.
  const Vector offset = {offset_dots_.x, offset_dots_.y};
  return MakeRect(cut(-offset.x, last_x), cut(-offset.y, last_y), last_x - cut(offset.x, last_x),
                  last_y - cut(offset.y, last_y));
}

std::optional<InclusiveRect> StockMetrics::ComputePrinterRect() const {
  const TransformSystem system = parameters_.system;
  if (IsCardStock() && system != TransformSystem::WN && system != TransformSystem::NE)
    return std::nullopt;

  // The added 4 keeps the unsigned difference from going below 0: transform 0 and orientation 3
  // give 1. The tracking shift and printable size are already turned with the page, so they need
  // only the difference, while the user's offset below is taken from the unturned label and needs
  // the whole transform.
  const uint32_t page_to_printer = 4 + parameters_.transform_orientation - GetOrientation();
  const Vector corner =
      Turn({-int64_t{tracking_shift_.x}, -int64_t{tracking_shift_.y}}, page_to_printer);
  const Vector size = TurnSize({printable_size_.x, printable_size_.y}, page_to_printer);
  const Vector offset = Turn(GetUserOffsetDots(), parameters_.transform_orientation);
  // On the label the blank strip lies on the side the print moved away from, the reverse of the
  // printable rectangle: with the corner at 0 and 800 dots, 10 gives 10 to 799 and -10 gives 0 to
  // 789.
  const InclusiveRect rect =
      MakeRect(corner.x + std::max<int64_t>(offset.x, 0), corner.y + std::max<int64_t>(offset.y, 0),
               corner.x + size.x - 1 + std::min<int64_t>(offset.x, 0),
               corner.y + size.y - 1 + std::min<int64_t>(offset.y, 0));
  // An offset as large as the label leaves nothing: 900 on 800 dots would run from 900 to 799.
  if (rect.right < rect.left || rect.bottom < rect.top) return std::nullopt;
  return rect;
}

}  // namespace kestrun
