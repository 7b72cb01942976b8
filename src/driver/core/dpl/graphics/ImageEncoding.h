// The choice of an image's format, and what the image then takes in the printer.
#pragma once

#include <cstdint>
#include <memory>

#include "driver/core/dpl/graphics/Graphics.h"
#include "driver/core/dpl/settings/DplJobSettings.h"

namespace kestrun {

class extmodel;

// Encodes the raster as the job wants it. An image too wide for the hex format gets another that
// the model allows; OException is thrown if there is none.
std::unique_ptr<Graphics> EncodeImage(MemoryRaster& raster, GraphicsEncoding wanted,
                                      const extmodel& model);

// The bytes that the rotated raster is reckoned to take in the printer's memory, in whichever
// format it gets there. The number is stored with the cache and matched on.
uint32_t ComputePrinterMemorySize(const MemoryRaster& raster);

}  // namespace kestrun
