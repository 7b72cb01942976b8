#pragma once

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

  // The colours are 0x00BBGGRR. Without any, or with more than 16, every pixel gets index 0, which
  // in a palette of spot colours is no ink.
  explicit NearestColors(std::span<const uint32_t> palette);

  const Pair& FindNearestColors(Rgb pixel) {
    if (pixel != last_pixel_) Search(pixel);
    return last_found_;
  }

 private:
  void Search(Rgb pixel);

  std::vector<Match> distinct_;
  Rgb last_pixel_;
  Pair last_found_;
};

}  // namespace kestrun
