#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "settings/job/color/Rgb.h"

namespace kestrun {

// Finds the two colours of a palette that lie closest to a pixel. Of equals the first is taken.
class NearestColors {
 public:
  struct Match {
    Rgb color;
    uint8_t index = 0;
    int32_t distance = INT32_MAX;
  };
  // They differ in colour, unless the palette has only one.
  struct Pair {
    Match nearest;
    Match second;
  };

  // At first the one colour is white, so every pixel gets index 0: of spot colours, no ink.
  NearestColors();

  // The colours are 0x00BBGGRR. None, or more than 16, are ignored.
  void SetColors(std::span<const uint32_t> palette);
  Rgb GetColor(uint8_t index) const { return colors_[index]; }

  const Pair& FindNearestColors(Rgb pixel) {
    if (pixel != last_pixel_) Search(pixel);
    return last_found_;
  }

 private:
  static constexpr size_t kMaxColors = 16;

  void Search(Rgb pixel);

  std::array<Rgb, kMaxColors> colors_;
  std::vector<Match> distinct_;
  Rgb last_pixel_;
  Pair last_found_;
};

}  // namespace kestrun
