#pragma once

#include <array>
#include <cstdint>

#include "standin/gdi/engine/Palette.h"

namespace standin {

// One colour shown with a palette's pixels by an ordered dither. What is the same at every place of
// an area is worked out once, so that a run of pixels of one colour costs little more than a copy.
class Dither {
 public:
  // The dither repeats after this many pixels, across and down.
  static constexpr LONG kCell = 8;

  Dither(const Palette& palette, COLORREF color);

  // The pixel at one place of the area.
  uint32_t At(LONG x, LONG y);

 private:
  enum class Kind { kLighterOrDarker, kHeld, kPureChannels };

  static constexpr uint32_t kUnknown = ~0u;

  const Palette& palette_;
  COLORREF color_;
  Kind kind_;
  int luminance_ = 0;
  bool second_is_lighter_ = false;
  uint32_t held_ = 0;
  // The palette's nearest pixel to each colour whose channels are all 0 or 255, once asked for.
  std::array<uint32_t, 8> pure_;
};

}  // namespace standin
