#pragma once

#include "gdi/text/TextCall.h"

namespace kestrun {

class DriverLayer_Win32;

// Decides what a string is: an escape, a box, data for the printer, the data of a data font, text
// in a printer font, or pixels. False when it was none of them, as when nothing of it is visible.
bool OutputText(DriverLayer_Win32& pdev, TextCall& call);

}  // namespace kestrun
