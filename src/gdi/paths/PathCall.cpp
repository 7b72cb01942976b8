#include "gdi/paths/PathCall.h"

#include <algorithm>
#include <cmath>

#include "gdi/objects/BrushObjRef.h"

namespace kestrun {
namespace {

// None for a transform that stretches or shears, and for one that cannot be read.
std::optional<float> GetUniformScale(XFORMOBJ* transform) {
  constexpr float kTolerance = 0.001F;
  if (!transform) return 1.0F;
  XFORML matrix{};
  if (XFORMOBJ_iGetXform(transform, &matrix) == DDI_ERROR) return std::nullopt;
  const float scale_x = std::hypot(matrix.eM11, matrix.eM12);
  const float scale_y = std::hypot(matrix.eM21, matrix.eM22);
  const float shear = matrix.eM11 * matrix.eM21 + matrix.eM12 * matrix.eM22;
  const bool uniform = std::abs(scale_x - scale_y) <= kTolerance * scale_x &&
                       std::abs(shear) <= kTolerance * scale_x * scale_y;
  return uniform ? std::optional(scale_x) : std::nullopt;
}

}  // namespace

std::optional<float> PathCall::GetPenWidth() const {
  if (!line) return std::nullopt;
  if ((line->fl & LA_GEOMETRIC) == 0) return static_cast<float>(line->elWidth.l);
  // A geometric pen is measured in the application's units. However thin, it leaves a line.
  const std::optional<float> scale = GetUniformScale(transform);
  return scale ? std::optional(std::max(line->elWidth.e * *scale, 1.0F)) : std::nullopt;
}

bool PathCall::HasPatternBrush() const {
  return BrushObjRef(stroke_brush).IsPattern() || BrushObjRef(fill_brush).IsPattern();
}

}  // namespace kestrun
