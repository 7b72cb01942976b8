#pragma once

#include <span>

#include "foundation/math/OPoint.h"
#include "platform/Ddi.h"

namespace kestrun {

// The pixel that a point in 28.4 fixed point lies in.
constexpr OPoint FixToPixel(POINTFIX point) { return {point.x >> 4, point.y >> 4}; }

// A run of a path's points with its PD_ flags.
struct PathBatch {
  bool Has(FLONG flag) const { return (flags & flag) != 0; }

  FLONG flags;
  std::span<const POINTFIX> points;
};

// The path of a call.
class PathObjRef {
 public:
  explicit PathObjRef(PATHOBJ* path) : path_(path) {}

  bool HasBeziers() const { return (path_->fl & PO_BEZIERS) != 0; }
  bool IsEllipse() const { return (path_->fl & PO_ELLIPSE) != 0; }

  // Shows `accept` one batch after another; false as soon as it answers false.
  template <typename Accept>
  bool ForEachBatch(Accept&& accept) const {
    PATHOBJ_vEnumStart(path_);
    for (bool more = true; more;) {
      PATHDATA data{};
      more = PATHOBJ_bEnum(path_, &data);
      if (!accept(PathBatch{data.flags, {data.pptfx, data.count}})) return false;
    }
    return true;
  }

 private:
  PATHOBJ* path_;
};

}  // namespace kestrun
