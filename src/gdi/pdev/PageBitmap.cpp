#include "gdi/pdev/PageBitmap.h"

#include <algorithm>
#include <cstring>

#include "gdi/objects/SurfObjRef.h"

namespace kestrun {

SurfaceHandle CreatePageBitmap(OPoint size, uint32_t format, FLONG flags) {
  const int64_t stride = GetPaddedStride(size.x, std::max(GetFormatBitsPerPixel(format), 1U));
  const HBITMAP bitmap =
      EngCreateBitmap({size.x, size.y}, SaturateToInt(stride), format, flags, nullptr);
  return SurfaceHandle(reinterpret_cast<HSURF>(bitmap));
}

bool FillSurface(HSURF surface, uint8_t value) {
  const SurfObjRef locked(surface);
  if (!locked) return false;
  std::memset(locked.Get()->pvBits, value, locked.Get()->cjBits);
  return true;
}

}  // namespace kestrun
