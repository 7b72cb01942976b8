#pragma once

#include <cstdint>
#include <vector>

#include "platform/DdiTypes.h"
#include "standin/gdi/Calls.h"

namespace standin {

inline constexpr COLORREF kBlack = 0x000000;
inline constexpr COLORREF kWhite = 0xFFFFFF;

// Between a COLORREF, which has red in its low byte, and a 24-bit pixel, which has blue there.
constexpr uint32_t SwapRedAndBlue(uint32_t color) {
  return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

// The colours of a surface's pixel values. Without entries the pixels are colours themselves.
class Palette {
 public:
  Palette() = default;
  explicit Palette(std::vector<COLORREF> colors) : colors_(std::move(colors)) {}

  static Palette BlackAndWhite() { return Palette({kBlack, kWhite}); }
  static Palette Greys();

  const std::vector<COLORREF>& colors() const { return colors_; }
  bool Holds(COLORREF color) const;
  COLORREF ColorOf(uint32_t pixel, ULONG format) const;
  uint32_t Nearest(COLORREF color) const;
  // The pixel at one place of an area that shows the colour by an ordered dither.
  uint32_t Halftone(COLORREF color, LONG x, LONG y) const;

 private:
  std::vector<COLORREF> colors_;
};

}  // namespace standin

// What an HPALETTE stands for.
struct PaletteObject {
  standin::Palette palette;
  standin::CountedHandle counted{"palette"};
};
