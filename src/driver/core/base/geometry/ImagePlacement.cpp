/*
 * Works out the dot position at which a trimmed page image has to be put in the printer's
 * coordinates. Place picks one of three calculations from the transform system, the kind of stock
 * and the model, and the constructor keeps the result in 64 bits. GetX and GetY add the image's
 * extent for some corners and only then saturate to 32 bits.
 */
#include "driver/core/base/geometry/ImagePlacement.h"

#include "driver/core/base/geometry/StockTrack.h"
#include "driver/core/base/prtdev.h"

namespace kestrun {
namespace {

// The page's edges count clockwise from the left one.
int64_t GetEdge(const Margins& margins, uint32_t edge) {
  // Margins declares left, right, top, bottom, so the clockwise order has to be spelt out here.
  // The remainder lets callers add quarter turns freely: edge 2 + 3 is 5, which wraps to 1, the
  // top.
  const int64_t edges[] = {margins.left, margins.top, margins.right, margins.bottom};
  return edges[edge % 4];
}

int64_t ToDots(int64_t micrometres, int32_t dots_per_inch) {
  return StockMetrics::MicrometresToDots(micrometres, dots_per_inch);
}

// The blank margins as they are when the image has moved by the physical offset.
Margins AddPhysicalOffset(const prtdev& device, const Margins& blank) {
  const OPoint offset = device.GetStockMetrics().GetPhysicalOffset();
  return {blank.left + offset.x, blank.right - offset.x, blank.top + offset.y,
          blank.bottom - offset.y};
}

Vector PlaceOnCard(const prtdev& device, const Margins& blank) {
  const StockMetrics& stock = device.GetStockMetrics();
  const OPoint shift = stock.GetOriginShift();
  const Margins moved = AddPhysicalOffset(device, blank);
  const int64_t right = ToDots(stock.GetMargins().right, device.GetResolutionX());
  const int64_t bottom = ToDots(stock.GetMargins().bottom, device.GetResolutionY());
  switch (device.GetOrientation()) {
    case 0: return {shift.x - right + moved.right, shift.y - bottom + moved.bottom};
    case 1: return {shift.y - right + moved.bottom, blank.left - shift.x};
    case 2: return {blank.left - shift.x, blank.top - shift.y};
    default: return {blank.top - shift.y, shift.x - bottom + moved.right};
  }
}

Vector PlaceWithinMargins(const prtdev& device, const Margins& blank) {
  const StockTrack track(device);
  const Margins moved = AddPhysicalOffset(device, blank);
  // Half the spare width centres the page under the head. It is negative for a page wider than
  // both the head and the printable area, so the sum is held at 0.
  return {std::max<int64_t>(GetEdge(moved, track.near_edge) + track.spare_width / 2, 0),
          GetEdge(moved, track.near_edge + 1)};
}

Vector PlaceOnTrack(const prtdev& device, const Margins& blank) {
  using enum TransformSystem;
  const PrinterModel& model = device.GetModel();
  const TransformSystem system = model.GetTransformSystem();
  const StockTrack track(device);

  const int64_t unprintable =
      model.GetUnprintableWidth().GetDots(static_cast<uint32_t>(device.GetResolutionX()));
  const bool from_right = system == SW || system == WN;
  // Centred stock adds the unprintable width when counting from the left and subtracts it when
  // counting from the right, so both move the image the same way across the head.
  int64_t across = GetEdge(AddPhysicalOffset(device, blank), track.near_edge) +
                   (model.IsStockTrackingLeft() == from_right ? unprintable : -unprintable);
  if (track.away_from_origin) across += model.IsOriginAdjustable() ? -track.margin : track.gap;

  const bool from_top = system == ES || system == SW;
  // The edge turns with the page: at orientation 1 a printer that counts from the top uses edge 2,
  // the right one.
  const int64_t along = GetEdge(blank, device.GetOrientation() + (from_top ? 1 : 3));
  return system == SW || system == NE ? Vector{along, across} : Vector{across, along};
}

Vector Place(const prtdev& device, const Margins& blank) {
  if (device.GetModel().GetTransformSystem() == TransformSystem::WN) {
    // A colour job on card stock gets past this test and, without unprintable margins, ends in
    // PlaceOnTrack.
    if (device.IsCardStock() && !device.IsColorOutput()) return PlaceOnCard(device, blank);
    if (device.GetModel().HasUnprintableMargins()) return PlaceWithinMargins(device, blank);
  }
  return PlaceOnTrack(device, blank);
}

}  // namespace

ImagePlacement::ImagePlacement(const prtdev& device, const Margins& blank, OPoint size)
    : position_(Place(device, blank)),
      extent_(device.GetModel().GetTransformSystem() == TransformSystem::EN ? size : OPoint()) {}

int32_t ImagePlacement::GetX(Corner corner) const {
  const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
  return SaturateToInt(position_.x + (right ? extent_.x : 0));
}

int32_t ImagePlacement::GetY(Corner corner) const {
  const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
  return SaturateToInt(position_.y + (top ? extent_.y : 0));
}

}  // namespace kestrun
