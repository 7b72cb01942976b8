// The entry points for lines and paths. What does not become a field or a colour device's path is
// drawn on the page bitmap by the engine.
#include "gdi/entry/EntryGuard.h"
#include "gdi/objects/PathObjRef.h"
#include "gdi/paths/DevicePath.h"
#include "gdi/paths/PathFields.h"
#include "gdi/paths/SolidShapes.h"
#include "gdi/pdev/PageSurfaceLock.h"

namespace kestrun {
namespace {

// An absent brush counts as black because it draws nothing, so a fill alone is judged by its fill
// brush and a plain stroke by its stroke brush.
bool IsAllBlack(const prtdev& device, const PathCall& call) {
  const auto black = [&](BRUSHOBJ* brush) {
    return !brush || DrawsBlack(device, BrushObjRef(brush), call.mix);
  };
  return black(call.stroke_brush) && black(call.fill_brush);
}

template <typename Draw>
BOOL DrawOnPage(DriverLayer_Win32& pdev, SURFOBJ* surface, const PathCall& call, Draw&& draw) {
  PageSurfaceLock page(pdev, surface);
  if (pdev.GetDevice().IsCardStock() && IsAllBlack(pdev.GetDevice(), call)) page.AllowDefaultKind();
  return draw(page.GetSurface());
}

// Without line attributes nothing is styled. Otherwise a dash array or an alternating cosmetic
// line is enough, even when the path itself is straight.
bool IsStyledOrCurved(const PathCall& call) {
  const bool styled = call.line && (call.line->pstyle || (call.line->fl & LA_ALTERNATE) != 0);
  const PathObjRef path(call.path);
  return styled || path.HasBeziers() || path.IsEllipse();
}

template <typename Draw>
BOOL Stroke(const char* name, SURFOBJ* surface, const PathCall& call, Draw&& draw) {
  return RunEntry(name, surface, FALSE, [&](DriverLayer_Win32& pdev) -> BOOL {
    prtdev& device = pdev.GetDevice();
    // These devices take the path whole or leave it to the engine; their strokes are never tried
    // as fields. A curve or dashed line that they refuse is therefore drawn on the page, not
    // handed back to GDI.
    if (device.IsColorOutput() || device.IsCardStock()) {
      if (PathToDevicePath(pdev, call)) return TRUE;
    } else {
      // FALSE is GDI's cue to break such a stroke down by itself.
      if (IsStyledOrCurved(call)) return FALSE;
      // The test for styles and curves must come first: this call may turn the leading figures
      // into fields before it meets one that it cannot take, and then answers false. The engine
      // then draws the whole path.
      if (StrokePathToFields(device, call)) return TRUE;
    }
    return DrawOnPage(pdev, surface, call, draw);
  });
}

}  // namespace

// Refused, so that the line comes back as a path.
extern "C" BOOL DrvLineTo(SURFOBJ* /*surface*/, CLIPOBJ* /*clip*/, BRUSHOBJ* /*brush*/, LONG /*x1*/,
                          LONG /*y1*/, LONG /*x2*/, LONG /*y2*/, RECTL* /*bounds*/, MIX /*mix*/) {
  // GetHookFlags sets HOOK_LINETO only together with HOOK_STROKEPATH, so the path has
  // DrvStrokePath to go to.
  return FALSE;
}

extern "C" BOOL DrvStrokePath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* transform,
                              BRUSHOBJ* brush, POINTL* brush_origin, LINEATTRS* line, MIX mix) {
  // The values follow the order of PathCall's fields. The null fill brush is read as white in
  // StrokePathToFields, which means no fill.
  const PathCall call{path, clip, transform, brush, line, nullptr, mix};
  return Stroke(__func__, surface, call, [&](SURFOBJ* page) {
    return EngStrokePath(page, path, clip, transform, brush, brush_origin, line, mix);
  });
}

extern "C" BOOL DrvStrokeAndFillPath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip,
                                     XFORMOBJ* transform, BRUSHOBJ* stroke_brush, LINEATTRS* line,
                                     BRUSHOBJ* fill_brush, POINTL* brush_origin, MIX mix,
                                     FLONG options) {
  const PathCall call{path, clip, transform, stroke_brush, line, fill_brush, mix, options};
  // The brush origin is not part of PathCall; only the engine gets it, through this capture.
  return Stroke(__func__, surface, call, [&](SURFOBJ* page) {
    return EngStrokeAndFillPath(page, path, clip, transform, stroke_brush, line, fill_brush,
                                brush_origin, mix, options);
  });
}

extern "C" BOOL DrvFillPath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip, BRUSHOBJ* brush,
                            POINTL* brush_origin, MIX mix, FLONG options) {
  const PathCall call{
      .path = path, .clip = clip, .fill_brush = brush, .mix = mix, .options = options};
  return RunEntry(__func__, surface, FALSE, [&](DriverLayer_Win32& pdev) -> BOOL {
    // An error code found after this was set during this call, not left by an earlier one.
    SetLastError(ERROR_SUCCESS);
    // Unlike a stroke, a fill is tried as fields on every kind of device once the device path is
    // refused, and a curved one goes to the engine instead of back to GDI.
    if (PathToDevicePath(pdev, call) || FillPathToFields(pdev.GetDevice(), call)) return TRUE;
    return DrawOnPage(pdev, surface, call, [&](SURFOBJ* page) {
      return EngFillPath(page, path, clip, brush, brush_origin, mix, options);
    });
  });
}

}  // namespace kestrun
