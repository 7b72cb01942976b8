#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/Flags.h"

namespace kestrun {

enum class MagStripeStandard : uint32_t { ISO7811 = 0x1, JIS2 = 0x2 };

// The magnetic stripes that the printer can encode, as applications receive it.
struct MagStripeCapabilities {
  uint16_t size = sizeof(MagStripeCapabilities);
  uint16_t reserved = 0;
  Flags<MagStripeStandard> standards;
};

static_assert(sizeof(MagStripeCapabilities) == 8 &&
              offsetof(MagStripeCapabilities, standards) == 4);

}  // namespace kestrun
