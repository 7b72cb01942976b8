#include "standin/gdi/engine/Palette.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "platform/Ddi.h"

namespace standin {
namespace {

int Channel(COLORREF color, int index) { return color >> 8 * index & 0xFF; }

int Luminance(COLORREF color) {
  return (77 * Channel(color, 0) + 151 * Channel(color, 1) + 28 * Channel(color, 2)) >> 8;
}

// An 8 x 8 Bayer matrix, spread from 2 to 254 so that black and white stay pure.
constexpr auto kThresholds = [] {
  std::array<uint8_t, 64> thresholds{};
  for (int cell = 0; cell < 64; ++cell) {
    const int x = cell % 8, y = cell / 8;
    int rank = 0;
    for (int bit = 0; bit < 3; ++bit) rank = rank << 2 | ((x ^ y) >> bit & 1) << 1 | (y >> bit & 1);
    thresholds[cell] = static_cast<uint8_t>(rank * 4 + 2);
  }
  return thresholds;
}();

}  // namespace

Palette Palette::Greys() {
  std::vector<COLORREF> greys;
  for (COLORREF grey = kBlack; grey <= kWhite; grey += 0x010101) greys.push_back(grey);
  return Palette(std::move(greys));
}

bool Palette::Holds(COLORREF color) const {
  return colors_.empty() || std::ranges::find(colors_, color) != colors_.end();
}

COLORREF Palette::ColorOf(uint32_t pixel, ULONG format) const {
  if (!colors_.empty()) return pixel < colors_.size() ? colors_[pixel] : kBlack;
  if (format != BMF_16BPP) return SwapRedAndBlue(pixel);
  const auto widened = [pixel](int shift) { return (pixel >> shift & 0x1F) * 0xFF / 0x1F; };
  return widened(10) | widened(5) << 8 | widened(0) << 16;
}

uint32_t Palette::Nearest(COLORREF color) const {
  if (colors_.empty()) return SwapRedAndBlue(color);
  uint32_t nearest = 0;
  int shortest = std::numeric_limits<int>::max();
  for (uint32_t index = 0; index < colors_.size(); ++index) {
    int distance = 0;
    for (int channel = 0; channel < 3; ++channel) {
      const int difference = Channel(color, channel) - Channel(colors_[index], channel);
      distance += difference * difference;
    }
    if (distance < shortest) {
      shortest = distance;
      nearest = index;
    }
  }
  return nearest;
}

uint32_t Palette::Halftone(COLORREF color, LONG x, LONG y) const {
  const int threshold = kThresholds[(y & 7) * 8 + (x & 7)];
  if (colors_.size() == 2) {
    const bool second_is_lighter = Luminance(colors_[1]) > Luminance(colors_[0]);
    return (Luminance(color) > threshold) == second_is_lighter ? 1 : 0;
  }
  if (Holds(color)) return Nearest(color);
  COLORREF pure = kBlack;
  for (int channel = 0; channel < 3; ++channel) {
    if (Channel(color, channel) > threshold) pure |= 0xFFu << 8 * channel;
  }
  return Nearest(pure);
}

}  // namespace standin

HPALETTE EngCreatePalette(ULONG mode, ULONG count, ULONG* colors, FLONG, FLONG, FLONG) {
  return standin::Fallible<HPALETTE>(__func__, nullptr, [&]() -> HPALETTE {
    const bool indexed = mode == PAL_INDEXED && count > 0 && colors;
    if (!indexed && mode != PAL_BGR) return nullptr;
    auto object = std::make_unique<PaletteObject>();
    if (indexed) object->palette = standin::Palette(std::vector(colors, colors + count));
    return object.release();
  });
}

BOOL EngDeletePalette(HPALETTE palette) {
  const bool exists = palette != nullptr;
  delete palette;
  return exists;
}
