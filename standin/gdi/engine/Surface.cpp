/*
 * Manages surfaces behind handles, from creation through locking to deletion. The HBITMAP that
 * EngCreateBitmap returns is a pointer to a SurfaceObject, and it belongs to the caller until
 * EngDeleteSurface, which refuses while locks are outstanding.
 */
#include "standin/gdi/engine/Surface.h"

#include <memory>

#include "platform/Ddi.h"

using namespace standin;

namespace {

constexpr char kLock[] = "surface lock";

}  // namespace

HBITMAP EngCreateBitmap(SIZEL size, LONG stride, ULONG format, FLONG flags, void* bits) {
  return Fallible<HBITMAP>(__func__, nullptr, [&]() -> HBITMAP {
    if (size.cx <= 0 || size.cy <= 0 || BitsPerPixel(format) == 0 || stride < 0) return nullptr;
    const bool stride_counts = bits || stride != 0;
    // Without memory a stride of 0 is allowed and left to Bitmap; with memory it is refused.
    // Negative strides are gone before the cast, which would make them huge.
    if (stride_counts && static_cast<size_t>(stride) < RowBytes(size.cx, BitsPerPixel(format))) {
      return nullptr;
    }
    auto object = std::make_unique<SurfaceObject>();
    object->surface = bits ? ViewPixels(bits, size, format, stride, flags)
                           : object->owned.emplace(size, format, flags, stride);
    // EngUnlockSurface gets only the SURFOBJ and finds the lock count through this pointer.
    object->surface.hsurf = object.get();
    return reinterpret_cast<HBITMAP>(object.release());
  });
}

BOOL EngAssociateSurface(HSURF surface, HDEV engine, FLONG hooks) {
  if (ShouldFail(__func__) || !surface || !engine) return FALSE;
  surface->surface.hdev = engine;
  surface->surface.dhpdev = engine->pdev;
  surface->hooks = hooks;
  return TRUE;
}

SURFOBJ* EngLockSurface(HSURF surface) {
  return Fallible<SURFOBJ*>(__func__, nullptr, [&]() -> SURFOBJ* {
    if (!surface) return nullptr;
    NoteOpened(kLock);
    ++surface->locks;
    return &surface->surface;
  });
}

void EngUnlockSurface(SURFOBJ* surface) {
  if (!surface) return;
  --surface->hsurf->locks;
  NoteClosed(kLock);
}

BOOL EngDeleteSurface(HSURF surface) {
  if (!surface || surface->locks != 0) return FALSE;
  delete surface;
  return TRUE;
}
