/*
 * Builds the 32 by 32 brush that stands for a colour on a one-bit page. MakeDitherBrush reduces
 * the colour to a grey, GetTile picks one of 65 tiles prepared at compile time, and the dither
 * method decides whether the tile's dots are laid down at their own size or doubled.
 */
#include "gdi/graphics/dither/DitherBrush.h"

#include <cstddef>

#include "gdi/graphics/dither/DitherTables.h"
#include "settings/job/color/Rgb.h"

namespace kestrun {
namespace {

constexpr size_t kTileSize = 8;

using Tile = std::array<uint8_t, kTileSize>;

// Tile k has k white dots.
constexpr auto BuildDitherPatterns() {
  const DitherMatrix& order = kBayerMatrices.back();
  std::array<Tile, kTileSize * kTileSize + 1> tiles{};
  for (size_t level = 0; level < tiles.size(); ++level) {
    for (size_t y = 0; y < kTileSize; ++y) {
      // A dot is white if its rank is below the level, so a higher level adds white dots and takes
      // none away.
      for (size_t x = 0; x < kTileSize; ++x)
        if (order.rows[y][x] < level) tiles[level][y] |= 0x80 >> x;
    }
  }
  return tiles;
}

constexpr auto kTiles = BuildDitherPatterns();

// The added one lets white reach the last tile: with a scale of 4, grey 255 gives 256 / 4 = 64,
// where 255 / 4 would stop at 63.
const Tile& GetTile(int32_t grey) { return kTiles[(grey + 1) / kBayerMatrices.back().scale]; }

// Widens each of the four bits to two: 1010 becomes 11001100.
uint8_t DoubleBits(uint32_t nibble) {
  uint8_t doubled = 0;
  for (uint32_t bit = 0; bit < 4; ++bit)
    if (nibble >> bit & 1) doubled |= 0b11 << 2 * bit;
  return doubled;
}

void FillDitherBrush8(DitherBrush& brush, int32_t grey) {
  for (size_t y = 0; y < brush.size(); ++y) brush[y].fill(GetTile(grey)[y % kTileSize]);
}

// The doubled tile begins with its right half. Printed fills depend on that phase.
void FillDitherBrush16(DitherBrush& brush, int32_t grey) {
  for (size_t y = 0; y < brush.size(); ++y) {
    // Each tile row serves two brush rows, and the tile starts again at row 16. A tile row of 0xA0
    // gives the bytes 0x00, 0xCC, 0x00, 0xCC.
    const uint8_t row = GetTile(grey)[y / 2 % kTileSize];
    const uint8_t left = DoubleBits(row >> 4);
    const uint8_t right = DoubleBits(row & 0x0F);
    brush[y] = {right, left, right, left};
  }
}

// The weights have the same proportions as the 6, 11 and 3 of ColorDitherer.
int32_t GetGrey(const ColorAdjustment& adjustment, Rgb color) {
  return (30 * adjustment.AdjustRed(color.red) + 55 * adjustment.AdjustGreen(color.green) +
          15 * adjustment.AdjustBlue(color.blue)) /
         100;
}

}  // namespace

DitherBrush MakeDitherBrush(const ColorAdjustment& adjustment, uint32_t color) {
  const int32_t grey = GetGrey(adjustment, Rgb::FromRedLow(color));
  DitherBrush brush;
  switch (adjustment.GetMethod()) {
    // The two extreme greys pick the black and the white tile, so a thresholded fill has no
    // pattern.
    case DitherMethod::Threshold: FillDitherBrush8(brush, grey < kMidGrey ? 0 : UINT8_MAX); break;
    case DitherMethod::Clustered:
    case DitherMethod::Screen: FillDitherBrush16(brush, grey); break;
    default: FillDitherBrush8(brush, grey); break;
  }
  return brush;
}

}  // namespace kestrun
