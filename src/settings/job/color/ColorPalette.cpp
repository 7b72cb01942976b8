/*
 * Keeps a list of colours in one byte order and matches a colour against its start by the distance
 * from Rgb.h.
 */
#include "settings/job/color/ColorPalette.h"

#include <algorithm>

#include "settings/job/color/Rgb.h"

namespace kestrun {
namespace {

constexpr size_t kMaxSearched = 16;

uint32_t Reorder(uint32_t color, ColorOrder order) {
  switch (order) {
    case ColorOrder::RedLow: return color;
    case ColorOrder::RedHigh: return Rgb::FromRedHigh(color).ToRedLow();
  }
  return ColorPalette::kBlack;
}

}  // namespace

void ColorPalette::SetColors(std::span<const uint32_t> colors, ColorOrder order) {
  // The old list stays intact until the copy is finished, so `colors` may be a view of this
  // palette's own colours.
  std::vector<uint32_t> reordered(colors.begin(), colors.end());
  for (uint32_t& color : reordered) color = Reorder(color, order);
  colors_ = std::move(reordered);
}

uint32_t ColorPalette::FindNearest(uint32_t color) const {
  uint32_t nearest = 0;
  int32_t least = INT32_MAX;
  // Index 0 is also the answer for an empty palette, or when each searched entry is skipped.
  for (uint32_t index = 0; index < std::min(colors_.size(), kMaxSearched); ++index) {
    if (colors_[index] == kWhite && color != kWhite) continue;
    const int32_t distance = Distance(Rgb::FromRedLow(colors_[index]), Rgb::FromRedLow(color));
    // Of equally close colours the lowest index wins.
    if (distance < least) {
      least = distance;
      nearest = index;
    }
  }
  return nearest;
}

}  // namespace kestrun
