// The layers of a page. Labels have only the main one; a card has one for each ribbon panel.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/Flags.h"

namespace kestrun {

enum class SurfaceKind : uint32_t {
  Default = 0,  // none was chosen
  Main = 1,
  Black = 2,
  Overlay = 4,
  UV = 8,
  Inhibitor = 16,
};

// The layers that each side may use, as applications receive them. Both are empty for labels.
struct SurfaceKindMasks {
  uint16_t size = sizeof(SurfaceKindMasks);
  uint16_t reserved = 0;
  Flags<SurfaceKind> front;
  Flags<SurfaceKind> back;
};
static_assert(sizeof(SurfaceKindMasks) == 12);
static_assert(offsetof(SurfaceKindMasks, back) == 8);

}  // namespace kestrun
