// Bitmaps that the driver asks the engine for.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "foundation/math/OPoint.h"
#include "foundation/system/Handles.h"
#include "platform/Ddi.h"

namespace kestrun {

// Must outlive every lock on it.
using SurfaceHandle = std::unique_ptr<std::remove_pointer_t<HSURF>, ReleaseWith<EngDeleteSurface>>;

// `format` and `flags` are BMF_ values. Null when the engine cannot make it.
SurfaceHandle CreatePageBitmap(OPoint size, uint32_t format, FLONG flags);
// The bytes of the bits of such a bitmap.
int64_t GetPageBitmapBytes(OPoint size, uint32_t format);

// Sets every byte of the surface; false for a null handle and a surface that cannot be locked.
bool FillSurface(HSURF surface, uint8_t value);

}  // namespace kestrun
