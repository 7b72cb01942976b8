/*
 * Finds how the page lies under the print head, measured from the side where the printer's
 * coordinates begin. The constructor first settles that side, then brings the sizes onto the feed
 * axes so that widths can be compared.
 */
#include "driver/core/base/geometry/StockTrack.h"

#include <algorithm>

#include "driver/core/base/prtdev.h"

namespace kestrun {

StockTrack::StockTrack(const prtdev& device) {
  const PrinterModel& model = device.GetModel();
  const TransformSystem system = model.GetTransformSystem();
  const bool from_right = system == TransformSystem::SW || system == TransformSystem::WN;
  const bool centered = model.IsStockTrackingCenter();
  near_edge = (device.GetOrientation() + (from_right ? 2 : 0)) % 4;
  away_from_origin =
      centered || (from_right ? model.IsStockTrackingLeft() : model.IsStockTrackingRight());

  const StockMetrics& stock = device.GetStockMetrics();
  const int64_t physical = device.ToFeedAxes(stock.GetPhysicalPageSize()).x;
  const int64_t printable = device.ToFeedAxes(stock.GetPrintableSize()).x;
  const int64_t offset = device.ToFeedAxes(stock.GetPhysicalOffset()).x;
  const int64_t head =
      model.GetPrintableWidth().GetDots(static_cast<uint32_t>(device.GetResolutionX()));
  spare_width = std::max(head, printable) - physical;
  gap = centered ? spare_width / 2 : spare_width;
  // The physical offset starts at the page's left or top, so for the other two edges the margin is
  // the remainder: 800 - 760 - 30 is 10.
  margin = near_edge < 2 ? offset : physical - printable - offset;
}

}  // namespace kestrun
