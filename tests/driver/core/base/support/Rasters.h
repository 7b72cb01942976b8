// Rasters as pictures, in which '#' is ink.
#pragma once

#include "driver/core/base/raster/MemoryRaster.h"
#include "tests/standin/support/Pictures.h"

namespace kestrun {

inline constexpr InclusiveRect kEverywhere{0, 0, 99999, 99999};

// Neither trimmed nor rotated.
MemoryRaster RasterOf(const Picture& picture);
// Expects the bits beyond the width to be clear.
Picture RotatedPictureOf(const MemoryRaster& raster, int32_t plane = 0);

// Runs of 1 to `longest_run` pixels, the same at every call. The four corners are ink.
Picture NoisePicture(size_t width, size_t height, size_t longest_run = 2);
// By quarter turns counter-clockwise.
Picture Turned(Picture picture, uint32_t turns);

}  // namespace kestrun
