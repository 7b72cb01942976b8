#pragma once

#include <optional>

#include "standin/gdi/Calls.h"
#include "standin/gdi/engine/Bitmap.h"

// What an HSURF stands for: a bitmap that a driver made, and what the engine notes about it.
struct SurfaceObject {
  std::optional<standin::Bitmap> owned;  // Empty when the driver supplied the memory.
  SURFOBJ surface{};
  FLONG hooks = 0;
  LONG style_step = 1;  // Pixels to one unit of a cosmetic line's style.
  int locks = 0;
  standin::CountedHandle counted{"surface"};
};

// What an HDEV stands for: the engine's side of a driver's PDEV.
struct EngineDeviceObject {
  DHPDEV pdev = nullptr;
};
