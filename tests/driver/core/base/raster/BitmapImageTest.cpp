#include "driver/core/base/raster/BitmapImage.h"

#include <gtest/gtest.h>

#include <vector>

#include "standin/gdi/engine/Bitmap.h"

namespace kestrun {
namespace {

using Rows = std::vector<std::vector<uint32_t>>;

standin::Bitmap MakeSurface(const Rows& rows, ULONG format, FLONG flags = BMF_TOPDOWN) {
  const SIZEL size{static_cast<LONG>(rows[0].size()), static_cast<LONG>(rows.size())};
  standin::Bitmap surface(size, format, flags);
  for (LONG y = 0; y < size.cy; ++y) {
    for (LONG x = 0; x < size.cx; ++x) standin::SetPixelAt(surface, x, y, rows[y][x]);
  }
  return surface;
}

// Palette index n is the colour 0x0000nn.
BitmapImage MakeImage(const Rows& rows, ULONG format, FLONG flags = BMF_TOPDOWN) {
  BitmapImage image;
  image.CopySurface(MakeSurface(rows, format, flags));
  image.SetPalette(std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6}, ColorOrder::RedHigh);
  return image;
}

Rows PixelsOf(const BitmapImage& image) {
  Rows rows(image.GetHeight());
  for (uint32_t y = 0; y < image.GetHeight(); ++y) {
    for (uint32_t x = 0; x < image.GetWidth(); ++x) rows[y].push_back(image.GetPixel(x, y));
  }
  return rows;
}

const Rows kThreeByTwo = {{1, 2, 3}, {4, 5, 6}};

TEST(BitmapImage, ReadsPixelsOfEveryDepth) {
  const uint8_t bytes[] = {0x81, 0x7C, 0x03, 0x04};
  const uint32_t palette[] = {0x000011, 0x002200};
  const struct {
    uint32_t bits;
    std::vector<uint32_t> colors;
  } cases[] = {
      {1, {0x002200, 0x110000}},  {4, {0, 0x002200}},  // index 8 is outside the palette
      {16, {0xF82008, 0x080018}}, {24, {0x037C81}},   {32, {0x04037C81}},
  };
  for (const auto& [bits, colors] : cases) {
    BitmapImage image;
    image.AttachBits(bytes, colors.size(), 1, sizeof bytes, bits);
    image.SetPalette(palette);
    EXPECT_EQ(PixelsOf(image), Rows{colors}) << bits;
  }
}

TEST(BitmapImage, ACopyOfABottomUpSurfaceOutlivesIt) {
  const BitmapImage image = MakeImage(kThreeByTwo, BMF_8BPP, /*flags=*/0);
  EXPECT_EQ(PixelsOf(image), kThreeByTwo);
  EXPECT_EQ(image.GetStride(), 4U);
  EXPECT_EQ(image.GetAttributes().bounds, ORect(0, 0, 3, 2));
}

TEST(BitmapImage, CroppingShiftsBitsAndStaysInsideTheImage) {
  BitmapImage bits = MakeImage({{0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 0, 1}}, BMF_1BPP);
  ASSERT_TRUE(bits.Crop({3, 0, 13, 1}));
  EXPECT_EQ(PixelsOf(bits), (Rows{{1, 0, 1, 1, 0, 1, 1, 0, 0, 1}}));
  EXPECT_EQ(bits.GetAttributes().bounds, ORect(0, 0, 13, 1));

  const std::pair<ORect, Rows> cases[] = {
      {{2, 1, 3, 2}, {{6}}},
      {{1, -5, 9, 9}, {{2, 3}, {5, 6}}},
      {{2, 2, 0, 1}, {{4, 5}}},
      {{3, 0, 5, 2}, {}},
  };
  for (const ULONG format : {BMF_4BPP, BMF_24BPP}) {
    for (const auto& [area, expected] : cases) {
      BitmapImage image = MakeImage(kThreeByTwo, format);
      ASSERT_TRUE(image.Crop(area));
      EXPECT_EQ(PixelsOf(image), expected);
    }
  }
}

TEST(BitmapImage, TurnsOnceByItsOwnRotationAndThePrinters) {
  const Rows left = {{3, 6}, {2, 5}, {1, 4}};
  const Rows over = {{6, 5, 4}, {3, 2, 1}};
  const Rows right = {{4, 1}, {5, 2}, {6, 3}};
  using enum TransformSystem;
  const std::tuple<uint32_t, TransformSystem, Rows> cases[] = {
      {0, SW, left}, {0, WN, over}, {0, NE, right}, {0, EN, kThreeByTwo}, {3, WN, left},
  };
  for (const ULONG format : {BMF_4BPP, BMF_24BPP, BMF_32BPP}) {
    for (const auto& [pending, system, expected] : cases) {
      BitmapImage image = MakeImage(kThreeByTwo, format);
      image.GetAttributes().rotation = pending;
      ASSERT_TRUE(image.Rotate(system) && image.Rotate(system));
      EXPECT_EQ(PixelsOf(image), expected) << pending << " and " << int(system);
    }
  }
}

}  // namespace
}  // namespace kestrun
