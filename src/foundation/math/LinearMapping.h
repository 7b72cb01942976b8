#pragma once

#include "foundation/math/OPoint.h"

namespace kestrun {

// The straight line through two points. A vertical line counts as level, at the first point's y.
class LinearMapping {
 public:
  LinearMapping(OPoint first, OPoint second);

  OPoint GetFirst() const { return first_; }
  OPoint GetSecond() const { return second_; }

  // The y at `x`, truncated toward zero.
  int32_t Map(int32_t x) const;
  // The x at `y`, truncated toward zero; INT32_MIN on a level line.
  int32_t Unmap(int32_t y) const;

 private:
  OPoint first_;
  OPoint second_;
  double slope_;
  double offset_;
};

}  // namespace kestrun
