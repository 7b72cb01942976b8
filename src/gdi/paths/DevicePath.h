// Paths and clip regions for a colour device, which draws them itself.
#pragma once

#include <cstdint>

#include "gdi/objects/ClipObjRef.h"

namespace kestrun {

class DriverLayer_Win32;
struct PathCall;

// False when the device takes no paths, or not with these brushes.
bool PathToDevicePath(DriverLayer_Win32& pdev, const PathCall& call);

// Hands the device the clip region, unless it has it already.
void SendClipToDevice(DriverLayer_Win32& pdev, const ClipObjRef& clip);

// The raster operation that combines pattern and destination as `rop2` does; -1 for an unknown one.
int32_t Rop2ToRop3(uint32_t rop2);

}  // namespace kestrun
