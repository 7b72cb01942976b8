#include "standin/gdi/engine/Dither.h"

namespace standin {
namespace {

int ChannelValue(COLORREF color, int index) { return color >> 8 * index & 0xFF; }

int Luminance(COLORREF color) {
  return (77 * ChannelValue(color, 0) + 151 * ChannelValue(color, 1) +
          28 * ChannelValue(color, 2)) >>
         8;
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

Dither::Dither(const Palette& palette, COLORREF color)
    : palette_(palette), color_(color), kind_(Kind::kPureChannels) {
  pure_.fill(kUnknown);
  const auto& colors = palette.colors();
  if (colors.size() == 2) {
    kind_ = Kind::kLighterOrDarker;
    luminance_ = Luminance(color);
    second_is_lighter_ = Luminance(colors[1]) > Luminance(colors[0]);
  } else if (palette.Holds(color)) {
    kind_ = Kind::kHeld;
    held_ = palette.Nearest(color);
  }
}

uint32_t Dither::At(LONG x, LONG y) {
  // The index is masked into the table, so it needs no check.
  const int threshold = kThresholds.data()[(y & 7) * 8 + (x & 7)];
  switch (kind_) {
    case Kind::kLighterOrDarker: return (luminance_ > threshold) == second_is_lighter_ ? 1 : 0;
    case Kind::kHeld: return held_;
    case Kind::kPureChannels: break;
  }
  unsigned channels = 0;
  for (int channel = 0; channel < 3; ++channel) {
    if (ChannelValue(color_, channel) > threshold) channels |= 1u << channel;
  }
  uint32_t& nearest = pure_[channels];
  if (nearest == kUnknown) {
    COLORREF pure = kBlack;
    for (int channel = 0; channel < 3; ++channel) {
      if ((channels >> channel & 1) != 0) pure |= 0xFFu << 8 * channel;
    }
    nearest = palette_.Nearest(pure);
  }
  return nearest;
}

}  // namespace standin
