/*
 * Lets a field reach its device, stream and model through its list, and turns placements into
 * rectangles on the label. The device is looked up at each call, so SetList is enough to move a
 * field to another one. ComputeBounds hands the field's own adjustment to the generator before
 * asking for the rectangle, then clamps the result.
 */
#include "driver/core/base/fields/prtfield.h"

#include <algorithm>

#include "driver/core/base/geometry/FieldBoundsGenerator.h"
#include "driver/core/base/prtdev.h"

namespace kestrun {

prtdev& prtfield::GetDevice() const { return list_->GetDevice(); }
prtstream& prtfield::GetStream() const { return GetDevice().GetStream(); }
PrinterModel& prtfield::GetModel() const { return GetDevice().GetModel(); }

InclusiveRect prtfield::ComputeBounds(const FieldPlacement& placement) const {
  const auto generator = FieldBoundsGenerator::Create(GetModel().GetTransformSystem());
  generator->SetBoundsAdjustment(GetBoundsAdjustment());
  return ClampBounds(generator->GenerateBounds(placement));
}

InclusiveRect prtfield::ClampBounds(InclusiveRect bounds) {
  bounds.left = std::max(bounds.left, 0);
  bounds.top = std::max(bounds.top, 0);
  // Must follow the raising of left: from left -5 and right -2, both end at 0.
  bounds.right = std::max(bounds.right, bounds.left);
  bounds.bottom = std::max(bounds.bottom, bounds.top);
  return bounds;
}

InclusiveRect prtfield::DotsToMapUnits(const InclusiveRect& dots) const {
  const PrinterModel& model = GetModel();
  const int32_t across = GetDevice().GetResolutionX();
  const int32_t along = GetDevice().GetResolutionY();
  return {model.ToMapResolution(dots.left, across), model.ToMapResolution(dots.top, along),
          model.ToMapResolution(dots.right, across), model.ToMapResolution(dots.bottom, along)};
}

}  // namespace kestrun
