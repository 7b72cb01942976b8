#include "standin/gdi/engine/CosmeticPen.h"

#include <cmath>

#include "standin/gdi/Rectangles.h"
#include "standin/gdi/engine/Transform.h"

namespace standin {
namespace {

constexpr int kCurveSegments = 32;

POINTL NearestPixel(double x, double y) {
  return {static_cast<LONG>(std::floor(x / kFixOne + 0.5)),
          static_cast<LONG>(std::floor(y / kFixOne + 0.5))};
}

POINTL NearestPixel(POINTFIX point) { return NearestPixel(point.x, point.y); }

// The steps of a walk from `start` in `direction` that lie from `low` up to `high`.
std::pair<int64_t, int64_t> StepsWithin(int64_t start, int64_t direction, LONG low, LONG high) {
  if (direction > 0) return {low - start, high - start};
  return {start - high + 1, start - low + 1};
}

}  // namespace

CosmeticPen::CosmeticPen(Painter& painter, const LINEATTRS& pen, LONG style_step)
    : painter_(painter), starts_with_gap_((pen.fl & LA_STARTGAP) != 0) {
  if ((pen.fl & LA_ALTERNATE) != 0) {
    style_ends_ = {1, 2};
    return;
  }
  // Twice through, so that a style of an odd length ends with a gap.
  int64_t end = 0;
  for (ULONG i = 0; pen.pstyle && i < 2 * pen.cstyle; ++i) {
    end += int64_t{std::max(pen.pstyle[i % pen.cstyle].l, 0)} * style_step;
    style_ends_.push_back(end);
  }
  if (end == 0) style_ends_.clear();
}

void CosmeticPen::Stroke(const Path& path) {
  POINTFIX first{};
  POINTFIX last{};
  for (const Path::Batch& batch : path.batches()) {
    std::span<const POINTFIX> points = path.Points(batch);
    if ((batch.flags & PD_BEGINSUBPATH) != 0) {
      position_ = NearestPixel(first = last = points.front());
      travelled_ = 0;
      points = points.subspan(1);
    }
    for (; (batch.flags & PD_BEZIERS) != 0 && !points.empty(); points = points.subspan(3)) {
      CurveTo(last, points);
      last = points[2];
    }
    for (const POINTFIX point : points) LineTo(NearestPixel(last = point));
    if ((batch.flags & PD_CLOSEFIGURE) != 0) LineTo(NearestPixel(first));
  }
}

void CosmeticPen::LineTo(POINTL to) {
  const POINTL from = position_;
  const int64_t dx = to.x - from.x;
  const int64_t dy = to.y - from.y;
  const int64_t steps = std::max(std::abs(dx), std::abs(dy));
  const RECTL& bounds = painter_.bounds();
  const auto [begin, end] = steps == std::abs(dx)
                                ? StepsWithin(from.x, dx, bounds.left, bounds.right)
                                : StepsWithin(from.y, dy, bounds.top, bounds.bottom);
  const auto along = [steps](int64_t distance, int64_t step) {
    return static_cast<LONG>(std::floor(static_cast<double>(distance * step) / steps + 0.5));
  };
  for (int64_t step = std::max<int64_t>(begin, 0); step < std::min(end, steps); ++step) {
    if (!IsInDash(travelled_ + step)) continue;
    painter_.Paint(RectAt({from.x + along(dx, step), from.y + along(dy, step)}, {1, 1}));
  }
  position_ = to;
  travelled_ += steps;
}

void CosmeticPen::CurveTo(POINTFIX start, std::span<const POINTFIX> points) {
  for (int segment = 1; segment <= kCurveSegments; ++segment) {
    const double t = 1.0 * segment / kCurveSegments;
    const double u = 1 - t;
    const auto blend = [&](FIX POINTFIX::*axis) {
      return u * u * u * (start.*axis) + 3 * u * u * t * (points[0].*axis) +
             3 * u * t * t * (points[1].*axis) + t * t * t * (points[2].*axis);
    };
    LineTo(NearestPixel(blend(&POINTFIX::x), blend(&POINTFIX::y)));
  }
}

bool CosmeticPen::IsInDash(int64_t distance) const {
  if (style_ends_.empty()) return true;
  const auto part = std::ranges::upper_bound(style_ends_, distance % style_ends_.back());
  return ((part - style_ends_.begin()) % 2 == 0) != starts_with_gap_;
}

}  // namespace standin
