#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrun {

// What the printer's real-time clock can do. The printer language supplies the masks, and only
// applications interpret them; all three are zero without a clock.
struct ClockCapabilities {
  uint16_t header_size = sizeof(ClockCapabilities);
  uint16_t total_size = sizeof(ClockCapabilities);
  uint32_t masks[3] = {};
  uint8_t reserved[8] = {};
};

static_assert(sizeof(ClockCapabilities) == 24 && offsetof(ClockCapabilities, masks) == 4);

}  // namespace kestrun
