/*
 * Turns a page surface into a raster in one of three ways, chosen by ReadSurfaceRaster from the
 * pixel format. Four-bit indices are split into four planes of one bit, and 24-bit colours are
 * reduced to dark or light; both are written into rows that the raster creates. Any other format
 * is taken as one bit per pixel and attached in place.
 */
#include "gdi/graphics/SurfaceRaster.h"

#include <array>
#include <cstring>

#include "gdi/objects/SurfObjRef.h"
#include "settings/job/color/Rgb.h"

namespace kestrun {
namespace {

constexpr int32_t kSpotPlanes = 4;

// For a byte of two spot-colour pixels: their bits in each plane, at the low end of byte `plane`.
constexpr std::array<uint32_t, 256> kPlaneBits = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t pixels = 0; pixels < table.size(); ++pixels) {
    for (int32_t plane = 0; plane < kSpotPlanes; ++plane) {
      // Byte 0x81 holds the pixels 8 and 1. Plane 0 takes their highest bits, 1 and 0, which makes
      // 2; plane 3 takes their lowest, 0 and 1, which makes 1. The entry is 0x01000002.
      const uint32_t bits = (pixels >> (7 - plane) & 1) << 1 | (pixels >> (3 - plane) & 1);
      table[pixels] |= bits << 8 * plane;
    }
  }
  return table;
}();

// Each byte of a plane's row needs four bytes of indices, that is eight pixels, so `indices` must
// be at least four times as long as a row.
void SplitIntoPlanes(ByteView indices, MemoryRaster& raster, int32_t y) {
  std::array<ByteSpan, kSpotPlanes> rows;
  for (int32_t plane = 0; plane < kSpotPlanes; ++plane) rows[plane] = raster.GetRow(y, plane);
  for (size_t x = 0; x < rows[0].size(); ++x) {
    uint32_t bits = 0;
    // Four rounds of two bits fill the eight bits of each plane exactly, so no plane spills into
    // the next.
    for (size_t i = 4 * x; i < 4 * x + 4; ++i) bits = bits << 2 | kPlaneBits[indices[i]];
    for (const ByteSpan row : rows) {
      // Inverted, so that index 0 sets its bit in all planes and a 0 bit stands for ink.
      row[x] = static_cast<uint8_t>(~bits);
      bits >>= 8;
    }
  }
}

// Index 0 is white. A page of nothing else gives a raster without rows.
MemoryRaster ReadSpotColors(const SurfObjRef& surface) {
  const auto row_bytes = static_cast<size_t>(GetPaddedStride(surface.GetWidth(), 4));
  MemoryRaster raster;
  for (int32_t y = 0; y < surface.GetHeight(); ++y) {
    const uint8_t* row = surface.GetScanLine(y);
    // If the first byte is 0 and every byte equals its neighbour, the whole row is 0. Such a row
    // is not written and keeps what Create put there.
    if (row[0] == 0 && std::memcmp(row, row + 1, row_bytes - 1) == 0) continue;
    if (raster.GetPlanes() == 0)
      raster.Create(surface.GetWidth(), surface.GetHeight(), kSpotPlanes);
    SplitIntoPlanes({row, row_bytes}, raster, y);
  }
  return raster;
}

bool IsDark(Rgb color) {
  constexpr int32_t kRedPercent = 30;
  constexpr int32_t kGreenPercent = 59;
  constexpr int32_t kBluePercent = 11;
  constexpr int32_t kHalfBrightness = 128 * 100;
  // The weights add up to 100, hence the factor in the threshold. Grey 127 is dark and 128 is not;
  // pure red gives 7650 and is dark, pure green gives 15045 and is not.
  return kRedPercent * color.red + kGreenPercent * color.green + kBluePercent * color.blue <
         kHalfBrightness;
}

MemoryRaster ReadTrueColors(const SurfObjRef& surface) {
  MemoryRaster raster;
  raster.Create(surface.GetWidth(), surface.GetHeight());
  for (int32_t y = 0; y < raster.GetHeight(); ++y) {
    const ByteSpan row = raster.GetRow(y);
    const uint8_t* bgr = surface.GetScanLine(y);
    for (int32_t x = 0; x < raster.GetWidth(); ++x, bgr += 3) {
      const bool dark = IsDark({bgr[2], bgr[1], bgr[0]});
      // The leftmost pixel has the highest bit: x = 10 is bit 5 of byte 1. A dark pixel flips the
      // bit that Create left.
      row[x / 8] ^= static_cast<uint8_t>(dark << (7 - x % 8));
    }
  }
  return raster;
}

}  // namespace

MemoryRaster ReadSurfaceRaster(SURFOBJ& surface) {
  const SurfObjRef page(&surface);
  if (page.GetFormat() == BMF_4BPP) return ReadSpotColors(page);
  if (page.GetFormat() == BMF_24BPP) return ReadTrueColors(page);
  MemoryRaster raster;
  // The stride goes along with its sign, as it is negative when the rows run upwards in memory.
  raster.Attach(page.GetScanLine(0), page.GetWidth(), page.GetHeight(), surface.lDelta);
  return raster;
}

}  // namespace kestrun
