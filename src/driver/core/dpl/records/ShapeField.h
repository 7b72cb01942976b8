#pragma once

#include <initializer_list>

#include "driver/core/dpl/records/extfield.h"
#include "foundation/math/OPoint.h"

namespace kestrun {

// What the records of lines and boxes have in common.
class ShapeField : public extfield {
 protected:
  // From a shape's lower left corner, counted from the top of the page, to its column and row.
  static OPoint ToLabelPosition(const extstream& stream, OPoint corner, int32_t width);
  void PlaceShape(const extstream& stream, OPoint corner, int32_t width, uint32_t color);
  // `letter` is a capital; it is written small when the sizes need four digits instead of three.
  void WriteShapeRecord(extstream& stream, char letter, std::initializer_list<int32_t> sizes) const;
};

}  // namespace kestrun
