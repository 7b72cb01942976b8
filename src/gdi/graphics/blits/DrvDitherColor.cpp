/*
 * Gives GDI a 128-byte dither brush if the job is not in colour or the mode is DM_MONOCHROME, and
 * otherwise answers DCR_HALFTONE and leaves the caller's pattern untouched.
 */
#include <cstring>

#include "gdi/entry/EntryGuard.h"
#include "gdi/graphics/dither/DitherBrush.h"

namespace kestrun {

extern "C" ULONG DrvDitherColor(DHPDEV handle, ULONG mode, ULONG rgb, ULONG* pattern) {
  return RunEntry<ULONG>(__func__, handle, DCR_HALFTONE, [&](DriverLayer_Win32& pdev) -> ULONG {
    if (pdev.GetDevmode()->dmColor == DMCOLOR_COLOR && mode != DM_MONOCHROME) return DCR_HALFTONE;
    const DitherBrush brush = MakeDitherBrush(pdev.GetPrivateDevmode()->GetColorAdjustment(), rgb);
    std::memcpy(pattern, brush.data(), sizeof brush);
    return DCR_DRIVER;
  });
}

}  // namespace kestrun
