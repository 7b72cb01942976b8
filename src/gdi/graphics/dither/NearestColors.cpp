/*
 * Keeps a palette and the last answer found in it, so that a run of equal pixels costs one search.
 */
#include "gdi/graphics/dither/NearestColors.h"

#include <algorithm>
#include <utility>

#include "settings/job/color/ColorPalette.h"

namespace kestrun {

NearestColors::NearestColors() { SetColors({&ColorPalette::kWhite, 1}); }

void NearestColors::SetColors(std::span<const uint32_t> palette) {
  if (palette.empty() || palette.size() > kMaxColors) return;
  distinct_.clear();
  for (size_t index = 0; index < palette.size(); ++index) {
    const Rgb color = Rgb::FromRedLow(palette[index]);
    colors_[index] = color;
    // A repeated colour keeps its first index and is searched once; otherwise it could be both
    // nearest and second.
    if (std::ranges::find(distinct_, color, &Match::color) == distinct_.end())
      distinct_.push_back({color, static_cast<uint8_t>(index)});
  }
  // The remembered answer belongs to the old palette, and FindNearestColors compares the pixel
  // alone.
  Search(last_pixel_);
}

void NearestColors::Search(Rgb pixel) {
  Pair found;
  for (Match match : distinct_) {
    match.distance = Distance(match.color, pixel);
    if (match.distance < found.nearest.distance) {
      // The old nearest moves down to second: distances 9, 4, 6 give 9, then 4 and 9, then 4 and
      // 6.
      found.second = std::exchange(found.nearest, match);
    } else if (match.distance < found.second.distance) {
      found.second = match;
    }
  }
  if (distinct_.size() == 1) found.second = found.nearest;
  last_pixel_ = pixel;
  last_found_ = found;
}

}  // namespace kestrun
