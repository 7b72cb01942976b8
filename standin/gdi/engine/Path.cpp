/*
 * Builds a path as one array of 28.4 points plus batches that index into it. MoveTo starts a
 * figure, and LineTo and CurveTo extend it through Append, which opens a new batch where lines
 * turn into curves or back. PATHOBJ_bEnum hands the batches out by a cursor that only
 * PATHOBJ_vEnumStart sets back.
 */
#include "standin/gdi/engine/Path.h"

#include <cmath>

#include "platform/Ddi.h"
#include "standin/gdi/Rectangles.h"
#include "standin/gdi/engine/Transform.h"

namespace standin {

POINTFIX ToFix(POINTL pixel) {
  constexpr LONG kLimit = (1 << 26) - 1;
  // Clamping before the multiplication keeps the result within 16 * (2^26 - 1) = 2^30 - 16, so it
  // can't overflow.
  return {std::clamp(pixel.x, -kLimit, kLimit) * kFixOne,
          std::clamp(pixel.y, -kLimit, kLimit) * kFixOne};
}

Path Path::Rectangle(const RECTL& box) {
  const LONG right = box.right - 1;
  const LONG bottom = box.bottom - 1;
  Path path;
  path.AddFigure({{right, box.top}, {box.left, box.top}, {box.left, bottom}, {right, bottom}});
  return path;
}

Path Path::Ellipse(const RECTL& box) {
  // How far along the tangents the control points of a quarter circle lie.
  constexpr double k = 0.5522847498;
  const POINTFIX low = ToFix({box.left, box.top});
  const POINTFIX high = ToFix({box.right - 1, box.bottom - 1});
  // Maps the unit circle onto the box, -1 to its low edge and 1 to its high one. With low.x = 0
  // and high.x = 160, x = k gives 124.
  const auto at = [&](double x, double y) {
    return POINTFIX{static_cast<FIX>(std::lround(std::lerp(low.x, high.x, (x + 1) / 2))),
                    static_cast<FIX>(std::lround(std::lerp(low.y, high.y, (y + 1) / 2)))};
  };
  Path path;
  path.MoveTo(at(1, 0))
      .CurveTo(at(1, -k), at(k, -1), at(0, -1))
      .CurveTo(at(-k, -1), at(-1, -k), at(-1, 0))
      .CurveTo(at(-1, k), at(-k, 1), at(0, 1))
      .CurveTo(at(k, 1), at(1, k), at(1, 0))
      .Close();
  path.fl |= PO_ELLIPSE;
  return path;
}

Path& Path::MoveTo(POINTFIX point) {
  batches_.push_back({PD_BEGINSUBPATH | PD_RESETSTYLE | PD_ENDSUBPATH, points_.size(), 1});
  points_.push_back(point);
  return *this;
}

Path& Path::LineTo(POINTFIX point) {
  Append(0, {point});
  return *this;
}

Path& Path::CurveTo(POINTFIX control1, POINTFIX control2, POINTFIX end) {
  Append(PD_BEZIERS, {control1, control2, end});
  fl |= PO_BEZIERS;
  return *this;
}

Path& Path::Close() {
  batches_.back().flags |= PD_CLOSEFIGURE;
  ++cCurves;
  return *this;
}

Path& Path::AddFigure(const std::vector<POINTL>& corners, bool closed) {
  if (corners.empty()) return *this;
  points_.reserve(points_.size() + corners.size());
  MoveTo(ToFix(corners.front()));
  for (const POINTL corner : std::span(corners).subspan(1)) LineTo(ToFix(corner));
  return closed ? Close() : *this;
}

void Path::Append(FLONG kind, std::initializer_list<POINTFIX> points) {
  Batch& last = batches_.back();
  const bool only_a_start = (last.flags & PD_BEGINSUBPATH) != 0 && last.count == 1;
  // A lone start point takes on either kind. Later a change of kind opens a new batch: MoveTo,
  // LineTo, CurveTo gives batches of 2 and 3 points, and only the second keeps PD_ENDSUBPATH.
  if (!only_a_start && (last.flags & PD_BEZIERS) != kind) {
    last.flags &= ~PD_ENDSUBPATH;
    batches_.push_back({PD_ENDSUBPATH, points_.size(), 0});
  }
  batches_.back().flags |= kind;
  batches_.back().count += static_cast<ULONG>(points.size());
  points_.insert(points_.end(), points);
  ++cCurves;
}

RECTL Path::PixelBounds(LONG margin) const {
  const auto around = [margin](POINTFIX p) {
    // The shift rounds down, also below zero. A coordinate of 24 is 1.5, so pixels 1 and 2 count
    // and the right edge is 3.
    const POINTL pixel{p.x >> 4, p.y >> 4};
    const POINTL next{pixel.x + (p.x % kFixOne != 0), pixel.y + (p.y % kFixOne != 0)};
    return RECTL{pixel.x - margin, pixel.y - margin, next.x + 1 + margin, next.y + 1 + margin};
  };
  RECTL bounds = points_.empty() ? RECTL{} : around(points_.front());
  for (const POINTFIX point : points_) bounds = Union(bounds, around(point));
  return bounds;
}

bool Path::Enumerate(PATHDATA& data) {
  data = {};
  if (next_ == batches_.size()) return false;
  const Batch& batch = batches_[next_++];
  // Points into points_, so the batch is valid only until the path grows.
  data = {batch.flags, batch.count, &points_[batch.first]};
  return next_ < batches_.size();
}

}  // namespace standin

void PATHOBJ_vEnumStart(PATHOBJ* path) { static_cast<standin::Path*>(path)->StartEnumeration(); }

BOOL PATHOBJ_bEnum(PATHOBJ* path, PATHDATA* data) {
  return static_cast<standin::Path*>(path)->Enumerate(*data);
}
