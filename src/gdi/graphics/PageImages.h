// The way from the page surfaces to the device's image fields.
#pragma once

#include "platform/Ddi.h"

namespace kestrun {

class DriverLayer_Win32;

// Turns what was drawn on the main surface, and on the layers of a card's side, into image fields.
void AddPageImages(DriverLayer_Win32& pdev, SURFOBJ& main_surface);

}  // namespace kestrun
