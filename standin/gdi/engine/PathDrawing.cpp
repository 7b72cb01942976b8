// The engine's fills and strokes.
#include "platform/Ddi.h"
#include "standin/gdi/engine/CosmeticPen.h"
#include "standin/gdi/engine/PathMasks.h"
#include "standin/gdi/engine/Surface.h"

namespace standin {
namespace {

// What a fill and a stroke have in common.
struct PathCall {
  SURFOBJ* surface;
  PATHOBJ* path;
  CLIPOBJ* clip;
  POINTL* brush_origin;
  MIX mix;

  // The brush is not checked here; CanPaint decides before the path is looked at.
  bool Fill(const BRUSHOBJ* brush, FLONG options) const {
    if (!surface || !path) return false;
    Painter painter = MakePainter(brush);
    return painter.CanPaint() && FillArea(painter, *static_cast<Path*>(path), options);
  }

  bool Stroke(const BRUSHOBJ* brush, const LINEATTRS* pen, const XFORMOBJ* transform) const {
    if (!surface || !path || !pen) return false;
    Painter painter = MakePainter(brush);
    if (!painter.CanPaint()) return false;
    const Path& figures = *static_cast<Path*>(path);
    // Only a geometric pen is shaped by the transform. A cosmetic one ignores it and takes its
    // style's scale from the surface, or 1 where the surface has no handle.
    if ((pen->fl & LA_GEOMETRIC) != 0) {
      return StrokeGeometric(painter, figures, *pen,
                             transform ? *static_cast<const Transform*>(transform) : Transform());
    }
    CosmeticPen(painter, *pen, surface->hsurf ? surface->hsurf->style_step : 1).Stroke(figures);
    return true;
  }

  Painter MakePainter(const BRUSHOBJ* brush) const {
    // The raster operation applies where a mask is set, and kKeep leaves the target alone
    // elsewhere, which FillArea requires of its painter.
    return {*surface, clip, brush, brush_origin, rop::Masked(rop::FromMix(mix), rop::kKeep)};
  }
};

}  // namespace
}  // namespace standin

using namespace standin;

BOOL EngFillPath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip, BRUSHOBJ* brush,
                 POINTL* brush_origin, MIX mix, FLONG options) {
  const PathCall call{surface, path, clip, brush_origin, mix};
  // Outside the lambda __func__ is this function's name; inside, it would name the lambda's call
  // operator.
  return Fallible<BOOL>(__func__, FALSE, [&] { return call.Fill(brush, options); });
}

BOOL EngStrokePath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* transform,
                   BRUSHOBJ* brush, POINTL* brush_origin, LINEATTRS* line, MIX mix) {
  const PathCall call{surface, path, clip, brush_origin, mix};
  return Fallible<BOOL>(__func__, FALSE, [&] { return call.Stroke(brush, line, transform); });
}

BOOL EngStrokeAndFillPath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* transform,
                          BRUSHOBJ* stroke_brush, LINEATTRS* line, BRUSHOBJ* fill_brush,
                          POINTL* brush_origin, MIX mix, FLONG options) {
  const PathCall call{surface, path, clip, brush_origin, mix};
  return Fallible<BOOL>(__func__, FALSE, [&] {
    // The fill comes first so that the outline ends up on top of it. If it fails nothing is
    // stroked, but a failing stroke leaves the finished fill on the surface. Both use the same mix
    // and brush origin.
    return call.Fill(fill_brush, options) && call.Stroke(stroke_brush, line, transform);
  });
}
