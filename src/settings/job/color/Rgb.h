#pragma once

#include <cstdint>

namespace kestrun {

inline constexpr int32_t kMidGrey = 128;

// A colour taken apart.
struct Rgb {
  // From 0x00BBGGRR.
  static constexpr Rgb FromRedLow(uint32_t color) {
    return {static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8),
            static_cast<uint8_t>(color >> 16)};
  }
  // From 0x00RRGGBB.
  static constexpr Rgb FromRedHigh(uint32_t color) {
    const Rgb swapped = FromRedLow(color);
    return {swapped.blue, swapped.green, swapped.red};
  }
  constexpr uint32_t ToRedLow() const { return blue << 16 | green << 8 | red; }

  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;

  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// The "red mean" distance, which weighs the channels roughly as the eye does.
constexpr int32_t Distance(Rgb first, Rgb second) {
  const int32_t mean = (first.red + second.red) / 2;
  const int32_t red = first.red - second.red;
  const int32_t green = first.green - second.green;
  const int32_t blue = first.blue - second.blue;
  return ((mean + 512) * red * red >> 8) + 4 * green * green + ((767 - mean) * blue * blue >> 8);
}

}  // namespace kestrun
