// The way from GDI's coordinates to the printer's, and the images that are placed by it.
#include "driver/core/base/cache/CacheEngineBase.h"
#include "driver/core/base/geometry/StockTrack.h"
#include "driver/core/base/prtdev.h"

namespace kestrun {
namespace {

// A distance on the page, in the coordinates in which the printer places images.
Vector ToImageAxes(Vector distance, TransformSystem system, uint32_t orientation) {
  uint32_t turns = orientation;
  if (system == TransformSystem::SW) turns += 1;
  if (system == TransformSystem::WN) turns += 2;
  if (system == TransformSystem::NE) turns += 3;
  for (; turns > 0; --turns) distance = {distance.y, -distance.x};
  if (system == TransformSystem::EN) distance.y = -distance.y;
  return distance;
}

}  // namespace

uint32_t prtdev::ToPrinterCoordinates(OPoint& point) const {
  const OPoint shift = stock_metrics_.GetOriginShift();
  const int32_t x = SaturateToInt(int64_t{point.x} - shift.x);
  const int32_t y = SaturateToInt(int64_t{point.y} - shift.y);
  const int32_t from_right = SaturateToInt(int64_t{GetPrintableWidth()} - x - 1);
  const int32_t from_bottom = SaturateToInt(int64_t{GetPrintableHeight()} - y - 1);
  const OPoint turned[] = {{x, y}, {y, from_right}, {from_right, from_bottom}, {from_bottom, x}};
  const uint32_t turns = (orientation_ - model_.GetTransformOrientation()) % 4;
  point = turned[turns];
  return turns;
}

void prtdev::UpdateLabelShift() {
  const StockTrack track(*this);
  const bool shifted = track.away_from_origin && !model_.IsOriginAdjustable();
  label_shift_ = shifted ? SaturateToInt(track.gap + track.margin) : 0;
}

OPoint prtdev::AddLabelShift(OPoint point, bool in_map_units) const {
  const TransformSystem system = model_.GetTransformSystem();
  int32_t& across =
      system == TransformSystem::SW || system == TransformSystem::NE ? point.y : point.x;
  const int32_t shift =
      in_map_units ? model_.ToMapResolution(label_shift_, resolution_.x) : label_shift_;
  across = SaturateToInt(int64_t{across} + shift);
  return point;
}

void prtdev::AddImage(MemoryRaster& image) {
  EndPage();
  CreateImageField(image);
}

void prtdev::AddColorImage(BitmapImage& image) {
  EndPage();
  CreateColorImageField(image);
}

void prtdev::AddPath(const SubPathList& path) {
  EndPage();
  CreatePathField(path);
}

void prtdev::PlaceCachedImage(uint32_t id, int32_t dx, int32_t dy) {
  EndPage();
  prtcachegfx* image = cache_engine_ ? cache_engine_->FindPageImage(id) : nullptr;
  if (!image) return;
  const OPoint drawn = image->GetPosition();
  const Vector move = ToImageAxes({dx, dy}, model_.GetTransformSystem(), orientation_);
  image->AddToPage(*this, {SaturateToInt(drawn.x + move.x), SaturateToInt(drawn.y + move.y)});
}

}  // namespace kestrun
