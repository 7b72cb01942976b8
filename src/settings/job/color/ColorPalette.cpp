#include "settings/job/color/ColorPalette.h"

#include <algorithm>

namespace kestrun {
namespace {

constexpr size_t kMaxSearched = 16;

int32_t Red(uint32_t color) { return static_cast<uint8_t>(color); }
int32_t Green(uint32_t color) { return static_cast<uint8_t>(color >> 8); }
int32_t Blue(uint32_t color) { return static_cast<uint8_t>(color >> 16); }

uint32_t Reorder(uint32_t color, ColorOrder order) {
  switch (order) {
    case ColorOrder::RedLow: return color;
    case ColorOrder::RedHigh: return Red(color) << 16 | Green(color) << 8 | Blue(color);
  }
  return ColorPalette::kBlack;
}

// The "red mean" distance, which weighs the channels roughly as the eye does.
int32_t Distance(uint32_t first, uint32_t second) {
  const int32_t mean = (Red(first) + Red(second)) / 2;
  const int32_t red = Red(first) - Red(second);
  const int32_t green = Green(first) - Green(second);
  const int32_t blue = Blue(first) - Blue(second);
  return ((mean + 512) * red * red >> 8) + 4 * green * green + ((767 - mean) * blue * blue >> 8);
}

}  // namespace

void ColorPalette::SetColors(std::span<const uint32_t> colors, ColorOrder order) {
  std::vector<uint32_t> reordered(colors.begin(), colors.end());
  for (uint32_t& color : reordered) color = Reorder(color, order);
  colors_ = std::move(reordered);
}

uint32_t ColorPalette::FindNearest(uint32_t color) const {
  uint32_t nearest = 0;
  int32_t least = INT32_MAX;
  for (uint32_t index = 0; index < std::min(colors_.size(), kMaxSearched); ++index) {
    if (colors_[index] == kWhite && color != kWhite) continue;
    const int32_t distance = Distance(colors_[index], color);
    if (distance < least) {
      least = distance;
      nearest = index;
    }
  }
  return nearest;
}

}  // namespace kestrun
