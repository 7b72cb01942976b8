#pragma once

#include "driver/core/base/raster/RibbonPanel.h"
#include "platform/Ddi.h"

namespace kestrun {

class prtdev;

// Paints the part of a card's side that the settings want covered by the overlay or the inhibitor
// panel. False when that needs no image.
bool ApplyCoverageArea(SURFOBJ& surface, const prtdev& device, RibbonPanel panel);

}  // namespace kestrun
