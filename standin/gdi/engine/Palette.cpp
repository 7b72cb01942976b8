#include "standin/gdi/engine/Palette.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/Ddi.h"
#include "standin/gdi/engine/Dither.h"

namespace standin {
namespace {

int Channel(COLORREF color, int index) { return color >> 8 * index & 0xFF; }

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
  return Dither(*this, color).At(x, y);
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
