// What a text call draws that is not text to the printer.
#pragma once

#include "gdi/text/TextCall.h"

namespace kestrun {

class DriverLayer_Win32;
class prtdev;

// Makes a solid box of the opaque rectangle when no text can show against it. True when it did.
bool AddOpaqueRectangle(prtdev& device, const TextCall& call);
// Fills the opaque rectangle, which must be there, on the page bitmap.
bool PaintOpaqueRectangle(DriverLayer_Win32& pdev, const TextCall& call);

// Draws the string as pixels: into a colour image field, or onto the page bitmap.
bool DrawTextAsGraphics(DriverLayer_Win32& pdev, const TextCall& call);

}  // namespace kestrun
