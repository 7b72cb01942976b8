#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "driver/core/base/raster/PixelFormat.h"
#include "foundation/math/ORect.h"
#include "foundation/system/Handles.h"
#include "platform/Ddi.h"

namespace kestrun {

// A surface that came with a call, or one that is locked for as long as this lives. All but Get and
// the test for emptiness need a surface.
class SurfObjRef {
 public:
  SurfObjRef() = default;
  explicit SurfObjRef(SURFOBJ* surface) : surface_(surface) {}
  // Empty for a null handle and for a surface that cannot be locked.
  explicit SurfObjRef(HSURF handle)
      : lock_(handle ? EngLockSurface(handle) : nullptr), surface_(lock_.get()) {}

  explicit operator bool() const { return surface_ != nullptr; }
  SURFOBJ* Get() const { return surface_; }

  int32_t GetWidth() const { return surface_->sizlBitmap.cx; }
  int32_t GetHeight() const { return surface_->sizlBitmap.cy; }
  ORect GetBounds() const { return {0, 0, GetWidth(), GetHeight()}; }
  uint32_t GetFormat() const { return surface_->iBitmapFormat; }
  uint32_t GetBitsPerPixel() const { return GetFormatBitsPerPixel(GetFormat()); }
  uint64_t GetColorCount() const { return uint64_t{1} << GetBitsPerPixel(); }
  uint8_t* GetScanLine(int32_t y) const {
    return static_cast<uint8_t*>(surface_->pvScan0) + ptrdiff_t{y} * surface_->lDelta;
  }

 private:
  std::unique_ptr<SURFOBJ, ReleaseWith<EngUnlockSurface>> lock_;
  SURFOBJ* surface_ = nullptr;
};

}  // namespace kestrun
