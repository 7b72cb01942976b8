/*
 * Fixes slope and offset once, so that mapping either way is one short formula.
 */
#include "foundation/math/LinearMapping.h"

#include "foundation/math/Arithmetic.h"

namespace kestrun {
namespace {

double Slope(OPoint first, OPoint second) {
  // A zero slope avoids dividing by zero and makes the offset first.y, which Map then returns for
  // every x.
  if (first.x == second.x) return 0;
  return (static_cast<double>(second.y) - first.y) / (static_cast<double>(second.x) - first.x);
}

}  // namespace

LinearMapping::LinearMapping(OPoint first, OPoint second)
    : first_(first),
      second_(second),
      slope_(Slope(first, second)),
      offset_(first.y - first.x * slope_) {}

int32_t LinearMapping::Map(int32_t x) const { return TruncateToInt(x * slope_ + offset_); }

int32_t LinearMapping::Unmap(int32_t y) const {
  return slope_ == 0 ? INT32_MIN : TruncateToInt((y - offset_) / slope_);
}

}  // namespace kestrun
