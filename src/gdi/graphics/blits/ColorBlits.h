// Blits for a colour device, which draws pictures and fills itself. Running out of memory throws.
#pragma once

namespace kestrun {

class DriverLayer_Win32;
struct BitBltCall;
struct StretchCall;

// False for a fill that needs a solid brush and has none.
bool BlitToColorDevice(DriverLayer_Win32& pdev, const BitBltCall& call);
// A picture at its own size.
void CopyColorImage(DriverLayer_Win32& pdev, const StretchCall& call);
// A stretched picture.
void BlitColorImage(DriverLayer_Win32& pdev, const StretchCall& call);

}  // namespace kestrun
