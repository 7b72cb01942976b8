// How GDI lays out pixels and colours.
#pragma once

#include <cstdint>

#include "platform/DdiTypes.h"

namespace kestrun {

// Of a BMF_ format; 0 for the compressed ones.
constexpr uint32_t GetFormatBitsPerPixel(uint32_t format) {
  switch (format) {
    case BMF_1BPP: return 1;
    case BMF_4BPP: return 4;
    case BMF_8BPP: return 8;
    case BMF_16BPP: return 16;
    case BMF_24BPP: return 24;
    case BMF_32BPP: return 32;
    default: return 0;
  }
}

// The bytes of a row that is padded to a multiple of four.
constexpr int64_t GetPaddedStride(int64_t width, uint32_t bits_per_pixel) {
  return (width * bits_per_pixel + 31) / 32 * 4;
}

// From five bits a channel to 0x00RRGGBB. The low bits stay 0, so white is 0xF8F8F8.
constexpr uint32_t Expand555(uint32_t pixel) {
  return (pixel & 0x7C00) << 9 | (pixel & 0x03E0) << 6 | (pixel & 0x001F) << 3;
}

// Between 0x00BBGGRR and 0x00RRGGBB.
constexpr uint32_t SwapRedAndBlue(uint32_t color) {
  return (color & 0xFF00FF00) | (color & 0xFF) << 16 | (color >> 16 & 0xFF);
}

}  // namespace kestrun
