// Areas and wide lines, painted through masks that cairo draws.
#pragma once

#include "standin/gdi/engine/Painter.h"
#include "standin/gdi/engine/Path.h"
#include "standin/gdi/engine/Transform.h"

namespace standin {

// The painter must keep what lies under the mask's clear bits. Pixels on left and top edges are in,
// those on right and bottom edges out.
bool FillArea(Painter& painter, const Path& path, FLONG options);
bool StrokeGeometric(Painter& painter, const Path& path, const LINEATTRS& pen,
                     const Transform& to_device);

// How far beyond a path's points a geometric pen can paint.
LONG PenReach(const LINEATTRS& pen, const Transform& to_device);

}  // namespace standin
