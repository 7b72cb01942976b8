/*
 * Computes the area a box covers, outline included, by growing the nominal rectangle according to
 * where the model anchors the pen.
 */
#include "driver/core/base/fields/prtfield_box.h"

#include <algorithm>

#include "driver/core/base/geometry/FieldBoundsGenerator.h"
#include "model/PrinterModel.h"

namespace kestrun {

InclusiveRect prtfield_box::GetBounds() const {
  const PrinterModel& model = GetModel();
  int32_t growth = 0;  // of the width and of the height, by the pen
  if (model.GetBoxThicknessAnchor() == ThicknessAnchor::Center) growth = record_.thickness;
  if (model.GetBoxThicknessAnchor() == ThicknessAnchor::Inner) growth = 2 * record_.thickness;
  // For x 10, width 100, thickness 4 and a top-left anchor, Center covers 8 to 111 and Inner 6 to
  // 113.
  return ComputeBounds({.x = std::max(record_.x - growth / 2, 0),
                        .y = std::max(record_.y - growth / 2, 0),
                        .width = record_.width + growth,
                        .height = record_.height + growth,
                        .anchor = model.GetBoxAnchor()});
}

}  // namespace kestrun
