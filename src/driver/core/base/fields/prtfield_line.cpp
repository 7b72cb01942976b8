/*
 * Derives a line's end point and covered area from its record. Straight lines become thin
 * rectangles placed by the model's anchor, while diagonal ones are bounded directly from their two
 * ends.
 */
#include "driver/core/base/fields/prtfield_line.h"

#include <algorithm>

#include "driver/core/base/geometry/FieldBoundsGenerator.h"
#include "model/PrinterModel.h"

namespace kestrun {

int32_t prtfield_line::GetEndX() const {
  if (record_.diagonal) return record_.end_x;
  return record_.vertical ? record_.x : record_.x + record_.length;
}

int32_t prtfield_line::GetEndY() const {
  if (record_.diagonal) return record_.end_y;
  return record_.vertical ? record_.y + record_.length : record_.y;
}

InclusiveRect prtfield_line::GetBounds() const {
  if (record_.diagonal) return GetDiagonalBounds();
  const PrinterModel& model = GetModel();
  const bool centered = model.GetLineThicknessAnchor() == ThicknessAnchor::Center;
  // With a centred pen, a thickness of 5 moves the rectangle back by 2.
  const int32_t back = centered ? record_.thickness / 2 : 0;
  const Anchor anchor = model.GetLineAnchor();
  if (record_.vertical) {
    return ComputeBounds(
        {record_.x - back, record_.y, record_.thickness, record_.length, 0, anchor});
  }
  return ComputeBounds({record_.x, record_.y - back, record_.length, record_.thickness, 0, anchor});
}

InclusiveRect prtfield_line::GetDiagonalBounds() const {
  if (!record_.diagonal) return {};
  const int32_t half = record_.thickness / 2;
  // The ends may come in either order: from (50, 10) to (10, 40) with thickness 4, the bounds are
  // 8, 8, 52, 42.
  return ClampBounds(
      {std::min(record_.x, record_.end_x) - half, std::min(record_.y, record_.end_y) - half,
       std::max(record_.x, record_.end_x) + half, std::max(record_.y, record_.end_y) + half});
}

}  // namespace kestrun
