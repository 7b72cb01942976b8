#pragma once

#include <cstdint>

#include "model/ModelRecord.h"

namespace kestrun {

// How far an image is turned counter-clockwise for a printer with that coordinate system.
constexpr uint32_t GetQuarterTurns(TransformSystem system) {
  switch (system) {
    case TransformSystem::SW: return 1;
    case TransformSystem::WN: return 2;
    case TransformSystem::NE: return 3;
    default: return 0;
  }
}

}  // namespace kestrun
