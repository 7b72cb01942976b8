#pragma once

#include "gdi/objects/BrushObjRef.h"
#include "gdi/objects/ClipObjRef.h"
#include "gdi/objects/StrObjRef.h"
#include "gdi/text/geometry/FontObjRef.h"

namespace kestrun {

// The arguments of DrvTextOut. Only the first three are sure to be there.
struct TextCall {
  SURFOBJ* surface;
  StrObjRef string;
  FontObjRef font;
  ClipObjRef clip;
  RECTL* extra_rects;
  RECTL* opaque_rect;
  BrushObjRef fore_brush;
  BrushObjRef opaque_brush;
  POINTL* brush_origin;
  MIX mix;
};

}  // namespace kestrun
