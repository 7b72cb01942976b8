#pragma once

#include "driver/core/base/raster/MemoryRaster.h"
#include "platform/Ddi.h"

namespace kestrun {

// The pixels of a page surface as a raster. One of a single bit is only looked at, so it must stay
// as it is until the raster is rotated. Spot colours give four planes, the first for the highest
// bit of their index, and of true colours the dark ones are ink.
MemoryRaster ReadSurfaceRaster(SURFOBJ& surface);

}  // namespace kestrun
