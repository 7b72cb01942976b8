// What paths, blits and text share when they draw in one colour.
#pragma once

#include <cstdint>

#include "gdi/objects/BrushObjRef.h"
#include "gdi/objects/ClipObjRef.h"

namespace kestrun {

class prtdev;

// A mix holds two raster operations; this is the foreground's.
constexpr uint32_t GetForegroundRop2(MIX mix) { return mix & 0xFF; }

bool DrawsBlack(const prtdev& device, const BrushObjRef& brush, MIX mix);

// Makes a field of what `clip` leaves of `area`. False leaves the shape to the page bitmap.
bool AddClippedRectangle(prtdev& device, ORect area, const ClipObjRef& clip, uint32_t color);

}  // namespace kestrun
