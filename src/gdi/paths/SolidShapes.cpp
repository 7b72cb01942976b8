/*
 * Tells whether a brush and mix come out black, and cuts a rectangle to its clip before the device
 * makes a field of it.
 */
#include "gdi/paths/SolidShapes.h"

#include "driver/core/base/prtdev.h"

namespace kestrun {

bool DrawsBlack(const prtdev& device, const BrushObjRef& brush, MIX mix) {
  if (GetForegroundRop2(mix) == R2_BLACK) return true;
  return GetForegroundRop2(mix) == R2_COPYPEN && brush.IsSolid() &&
         device.TranslateColor(brush.GetSolidColor()) == ColorPalette::kBlack;
}

bool AddClippedRectangle(prtdev& device, ORect area, const ClipObjRef& clip, uint32_t color) {
  if (clip.IsComplex()) return false;
  // Nothing is left to draw, and true keeps the caller from passing the shape to the engine.
  if (clip.IsRect() && !area.Intersect(area, clip.GetBounds())) return true;
  return device.AddSolidRectangle(area.left, area.top, area.Width(), area.Height(), color);
}

}  // namespace kestrun
