#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrun {

enum class MagStripeDataMode : uint16_t { Text, Hexadecimal };

// The head of a magnetic-stripe record, and the parameter block of a magnetic-stripe data font.
// The track's data follows it.
struct UTMagStripeData {
  static constexpr uint32_t kEscapeCode = 11061;

  uint16_t size;         // of the head, and so the offset of the text
  uint16_t data_length;  // of the text with its NUL
  uint16_t variable_data;
  uint16_t serialized_data;
  int32_t increment;
  uint16_t track;  // 1 to 3
  uint16_t raw;    // switches the track's character filter off
  MagStripeDataMode data_mode;
  uint16_t reserved;
};

static_assert(sizeof(UTMagStripeData) == 20);
static_assert(offsetof(UTMagStripeData, variable_data) == 4);
static_assert(offsetof(UTMagStripeData, track) == 12);

}  // namespace kestrun
