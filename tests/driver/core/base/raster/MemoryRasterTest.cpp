#include "driver/core/base/raster/MemoryRaster.h"

#include <gmock/gmock.h>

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
