#include "driver/core/base/raster/MemoryRaster.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "tests/driver/core/base/support/Rasters.h"

namespace kestrun {
namespace {

using ::testing::FieldsAre;

const Picture kPage = {
    "..........",  //
    "...###....",  //
    "...#......",  //
    "..........",  //
    "..........",
};

MemoryRaster TrimmedPage() {
  MemoryRaster raster = RasterOf(kPage);
  EXPECT_TRUE(raster.Trim(kEverywhere));
  return raster;
}

TEST(MemoryRaster, TrimmingFindsTheInkAndCutsItToTheClip) {
  EXPECT_THAT(TrimmedPage().GetMargins(), FieldsAre(3, 4, 1, 2));

  MemoryRaster raster = RasterOf(kPage);
  for (const InclusiveRect beside :
       {InclusiveRect{0, 0, 2, 4}, {6, 0, 9, 4}, {0, 0, 9, 0}, {0, 3, 9, 4}}) {
    EXPECT_FALSE(raster.Trim(beside));
  }
  EXPECT_TRUE(raster.Trim({4, -5, 4, 1}));
  EXPECT_THAT(raster.GetMargins(), FieldsAre(4, 5, 1, 3));
}

TEST(MemoryRaster, FindsOneDotAnywhereAndNoneBeyondTheWidth) {
  for (const int32_t width : {1, 7, 8, 63, 64, 65, 131}) {
    // The bits beyond the width are ink, and the rows run upwards.
    standin::Bitmap page = BitmapOf(Picture(3, std::string(width, '.')), /*flags=*/0);
    for (int32_t x = width; x % 32 != 0; ++x) standin::WritePixel(standin::Row(page, 0), 1, x, 0);
    MemoryRaster raster;
    raster.Attach(standin::Row(page, 0), width, 3, page.lDelta);
    EXPECT_FALSE(raster.Trim(kEverywhere));
    for (int32_t x = 0; x < width; ++x) {
      standin::SetPixelAt(page, x, 0, 0);
      ASSERT_TRUE(raster.Trim(kEverywhere));
      EXPECT_THAT(raster.GetMargins(), FieldsAre(x, width - 1 - x, 0, 2));
      standin::SetPixelAt(page, x, 0, 1);
    }
  }
}

TEST(MemoryRaster, TurnsExactlyWhatLiesInsideTheClip) {
  const Picture page = NoisePicture(203, 141);
  for (const InclusiveRect clip : {InclusiveRect{0, 0, 202, 140},
                                   {5, 3, 68, 66},
                                   {64, 9, 191, 137},
                                   {13, 70, 202, 70},
                                   {199, 1, 199, 130}}) {
    Picture inside;
    for (int32_t y = clip.top; y <= clip.bottom; ++y) {
      inside.push_back(page[y].substr(clip.left, clip.GetWidth()));
    }
    for (uint32_t turns = 0; turns < 4; ++turns) {
      MemoryRaster raster = RasterOf(page);
      raster.SetRotation(turns);
      ASSERT_TRUE(raster.Trim(clip));
      raster.Rotate();
      EXPECT_EQ(RotatedPictureOf(raster), Turned(inside, turns)) << clip.left << ", " << turns;
    }
  }
}

// Ink put where the top and bottom rows of the box do not reach its left and right edges.
Picture ShapeOf(char shape, int32_t width, int32_t height) {
  Picture picture(height, std::string(width, '.'));
  for (int32_t y = 0; y < height; ++y) {
    const int32_t across = y * (width - 1) / std::max(height - 1, 1);
    switch (shape) {
      case '/': picture[height - 1 - y][across] = '#'; break;
      case '\\': picture[y][across] = '#'; break;
      case '<': picture[y][std::abs(2 * across - (width - 1))] = '#'; break;
      case '+': picture[y][width / 2] = '#'; break;
      case '#': picture[y].assign(width, '#'); break;
      default: break;
    }
  }
  if (shape == '+') picture[height / 2].assign(width, '#');
  if (shape == ':') picture[1][width - 1] = picture[height - 2][0] = '#';
  return picture;
}

// The box that a plain look at every pixel finds; none when there is no ink.
std::optional<InclusiveRect> InkBoxOf(const Picture& picture) {
  std::optional<InclusiveRect> box;
  for (int32_t y = 0; y < static_cast<int32_t>(picture.size()); ++y) {
    for (int32_t x = 0; x < static_cast<int32_t>(picture[y].size()); ++x) {
      if (picture[y][x] != '#') continue;
      if (!box) box = InclusiveRect{x, y, x, y};
      box = InclusiveRect{std::min(box->left, x), std::min(box->top, y), std::max(box->right, x),
                          std::max(box->bottom, y)};
    }
  }
  return box;
}

TEST(MemoryRaster, TrimsAndTurnsEveryShapeAsAPlainLookAtEachPixelDoes) {
  for (const int32_t width : {1, 5, 63, 64, 70, 128, 131, 203}) {
    for (const char shape : {'/', '\\', '<', '+', '#', ':', '.'}) {
      const int32_t height = std::max(width / 2, 4) + 2;
      Picture picture = ShapeOf(shape, width, height);
      // A white border, so that the box lies inside the page.
      for (std::string& row : picture) row = ".." + row + "...";
      picture.insert(picture.begin(), std::string(width + 5, '.'));
      picture.push_back(std::string(width + 5, '.'));

      const std::optional<InclusiveRect> box = InkBoxOf(picture);
      MemoryRaster raster = RasterOf(picture);
      ASSERT_EQ(raster.Trim(kEverywhere), box.has_value()) << shape << width;
      if (!box) continue;
      const int32_t page_width = width + 5;
      const auto page_height = static_cast<int32_t>(picture.size());
      EXPECT_THAT(raster.GetMargins(), FieldsAre(box->left, page_width - 1 - box->right, box->top,
                                                 page_height - 1 - box->bottom))
          << shape << width;
      Picture inside;
      for (int32_t y = box->top; y <= box->bottom; ++y) {
        inside.push_back(picture[y].substr(box->left, box->GetWidth()));
      }
      for (uint32_t turns = 0; turns < 4; ++turns) {
        MemoryRaster turned = RasterOf(picture);
        turned.SetRotation(turns);
        ASSERT_TRUE(turned.Trim(kEverywhere));
        turned.Rotate();
        EXPECT_EQ(RotatedPictureOf(turned), Turned(inside, turns)) << shape << width << turns;
      }
    }
  }
}

TEST(MemoryRaster, PlanesShareOneBox) {
  MemoryRaster raster;
  raster.Create(16, 4, 4);
  raster.GetRow(1, 0)[0] = 0b1111'1110;
  raster.GetRow(2, 3)[1] = 0b1011'1111;
  raster.SetRotation(3);
  ASSERT_TRUE(raster.Trim(kEverywhere));
  raster.Rotate();
  EXPECT_EQ(RotatedPictureOf(raster, 0), (Picture{".#", "..", ".."}));
  EXPECT_EQ(RotatedPictureOf(raster, 1), (Picture{"..", "..", ".."}));
  EXPECT_EQ(RotatedPictureOf(raster, 3), (Picture{"..", "..", "#."}));
  EXPECT_EQ(raster.AlignToByte(13), 13);
}

TEST(MemoryRaster, TheOutputAddsItsOwnTurnsOnce) {
  using enum TransformSystem;
  using enum RasterMirror;
  const struct {
    TransformSystem system;
    Flags<RasterMirror> mirror;
    Picture expected;
  } cases[] = {
      {EN, {}, {"#.", "#.", "##"}},
      {SW, {}, {"..#", "###"}},
      {WN, {}, {"##", ".#", ".#"}},
      {NE, {}, {"###", "#.."}},
      {ES, {HalfTurn, QuarterTurn}, {"##", ".#", ".#"}},
      {ES, {QuarterTurn, ThreeQuarterTurn}, {"..#", "###"}},
      {SW, ThreeQuarterTurn, {"#.", "#.", "##"}},
  };
  for (const auto& [system, mirror, expected] : cases) {
    MemoryRaster raster = TrimmedPage();
    raster.SetRotation(1);
    raster.RotateForOutput(system, mirror);
    raster.Rotate();
    EXPECT_EQ(RotatedPictureOf(raster), expected);
    EXPECT_EQ(raster.GetRotation(), 1u);
    EXPECT_THAT(raster.GetRotatedMargins(), FieldsAre(1, 2, 4, 3));
  }

  MemoryRaster moved = TrimmedPage();
  moved.RotateForOutput(EN, {}, {1, 5});
  EXPECT_THAT(moved.GetMargins(), FieldsAre(4, 3, 6, 0));
}

TEST(MemoryRaster, AligningToAByteKeepsTheDotsInPlace) {
  Picture picture = NoisePicture(126, 3);
  MemoryRaster raster = RasterOf(picture);
  raster.Rotate();
  EXPECT_EQ(raster.AlignToByte(16), 16);
  EXPECT_EQ(raster.AlignToByte(-3), 0);
  EXPECT_EQ(raster.AlignToByte(13), 8);
  for (std::string& row : picture) row.insert(0, ".....");
  EXPECT_EQ(RotatedPictureOf(raster), picture);
}

}  // namespace
}  // namespace kestrun
