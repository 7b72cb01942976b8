#include "gdi/pdev/PageBitmap.h"

#include <algorithm>
#include <cstring>

#include "gdi/objects/SurfObjRef.h"

namespace kestrun {
namespace {

int64_t GetPageBitmapStride(OPoint size, uint32_t format) {
  return GetPaddedStride(size.x, std::max(GetFormatBitsPerPixel(format), 1U));
}

}  // namespace

SurfaceHandle CreatePageBitmap(OPoint size, uint32_t format, FLONG flags) {
  const int64_t stride = GetPageBitmapStride(size, format);
  const HBITMAP bitmap =
      EngCreateBitmap({size.x, size.y}, SaturateToInt(stride), format, flags, nullptr);
  return SurfaceHandle(reinterpret_cast<HSURF>(bitmap));
}

int64_t GetPageBitmapBytes(OPoint size, uint32_t format) {
  if (size.x <= 0 || size.y <= 0) return 0;
  return GetPageBitmapStride(size, format) * size.y;
}

bool FillSurface(HSURF surface, uint8_t value) {
  const SurfObjRef locked(surface);
  if (!locked) return false;
  std::memset(locked.Get()->pvBits, value, locked.Get()->cjBits);
  return true;
}

}  // namespace kestrun
