// Turns rules and rectangles that arrive as paths into the printer's own lines and boxes, which are
// sharper and far shorter than graphics.
#pragma once

#include <span>

#include "gdi/paths/PathCall.h"

namespace kestrun {

class prtdev;

// Each answers false when the engine has to draw the path.
bool FillPathToFields(prtdev& device, const PathCall& call);
// With or without a fill.
bool StrokePathToFields(prtdev& device, const PathCall& call);

bool IsAxisAlignedRectangle(std::span<const POINTFIX, 4> corners);

}  // namespace kestrun
