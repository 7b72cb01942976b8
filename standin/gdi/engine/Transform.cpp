/*
 * Builds matrices that scale and turn, and applies them to points for the engine and for drivers.
 * Apply uses only the four linear terms and no translation.
 */
#include "standin/gdi/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/Ddi.h"
#include "standin/kernel/Failures.h"

namespace standin {
namespace {

constexpr LONG kQuarterTurn = 900;
constexpr LONG kFullTurn = 4 * kQuarterTurn;

// The cosine and the sine of an angle.
Transform::Point Direction(LONG tenths) {
  constexpr Transform::Point kQuarters[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  // Brings negative angles into range too: -900 becomes 2700, the fourth entry.
  tenths = (tenths % kFullTurn + kFullTurn) % kFullTurn;
  // Computed cosines of right angles miss zero by a little, which would make XFORMOBJ_iGetXform
  // report GX_GENERAL for a half turn.
  if (tenths % kQuarterTurn == 0) return kQuarters[tenths / kQuarterTurn];
  const double radians = tenths * 2 * std::numbers::pi / kFullTurn;
  return {std::cos(radians), std::sin(radians)};
}

LONG Rounded(double value) {
  constexpr double kLimit = std::numeric_limits<LONG>::max();
  return static_cast<LONG>(std::lround(std::clamp(value, -kLimit, kLimit)));
}

}  // namespace

// A positive angle turns counterclockwise where y grows downwards: at 900 and scale 1, (1, 0) goes
// to (0, -1).
Transform Transform::ScaleAndTurn(double x_scale, double y_scale, LONG tenths) {
  const auto [cosine, sine] = Direction(tenths);
  // Subtracting from 0 keeps a negative zero, which atan2 tells apart, out of the matrix.
  return Transform({static_cast<float>(x_scale * cosine), static_cast<float>(0 - x_scale * sine),
                    static_cast<float>(y_scale * sine), static_cast<float>(y_scale * cosine), 0,
                    0});
}

Transform::Point Transform::Apply(double x, double y) const {
  return {x * matrix_.eM11 + y * matrix_.eM21, x * matrix_.eM12 + y * matrix_.eM22};
}

POINTL Transform::ApplyRounded(double x, double y) const {
  const Point point = Apply(x, y);
  return {Rounded(point.x), Rounded(point.y)};
}

}  // namespace standin

using standin::Transform;

BOOL XFORMOBJ_bApplyXform(XFORMOBJ* transform, ULONG mode, ULONG count, void* input, void* output) {
  if (standin::ShouldFail(__func__) || !transform) return FALSE;
  if (mode != XF_LTOL && mode != XF_LTOFX) return FALSE;
  // Scaling before the transform keeps fractions that rounding would lose: at a scale of 0.5, 3
  // becomes 2 in whole pixels but 24, which is 1.5, in 28.4.
  const double unit = mode == XF_LTOFX ? standin::kFixOne : 1;
  for (ULONG i = 0; i < count; ++i) {
    // The copy lets input and output be the same array.
    const POINTL point = static_cast<const POINTL*>(input)[i];
    static_cast<POINTL*>(output)[i] =
        static_cast<Transform*>(transform)->ApplyRounded(point.x * unit, point.y * unit);
  }
  return TRUE;
}

ULONG XFORMOBJ_iGetXform(XFORMOBJ* transform, XFORML* matrix) {
  if (!transform) return DDI_ERROR;
  const XFORML& own = static_cast<Transform*>(transform)->matrix();
  // A null matrix asks only for the kind.
  if (matrix) *matrix = own;
  if (own.eM12 != 0 || own.eM21 != 0) return GX_GENERAL;
  return own.eM11 == 1 && own.eM22 == 1 ? GX_IDENTITY : GX_SCALE;
}
