#include "driver/core/base/geometry/ImagePlacement.h"

#include "tests/driver/core/base/support/DrawingTest.h"

namespace kestrun {
namespace {

using PageImages = DrawingTest;

constexpr Margins kBlank = {.left = 1, .right = 2, .top = 3, .bottom = 4};

TEST_F(PageImages, AreMeasuredFromThePrintersOwnOrigin) {
  using Point = std::pair<int32_t, int32_t>;
  const struct {
    const char* model;
    Point by_orientation[4];
  } cases[] = {
      {"Transform.System=ES", {{1, 3}, {3, 2}, {2, 4}, {4, 1}}},
      {"Transform.System=EN", {{1, 4}, {3, 1}, {2, 3}, {4, 2}}},
      {"Transform.System=NE", {{4, 1}, {1, 3}, {3, 2}, {2, 4}}},
      // These count from the right, where the stock leaves 20 dots of the print head free.
      {"Transform.System=SW", {{3, 22}, {2, 24}, {4, 21}, {1, 23}}},
      {"Transform.System=WN", {{22, 4}, {24, 1}, {21, 3}, {23, 2}}},
      {"Transform.System=EN\n[Model]\nStock.Tracking=Center", {{11, 4}, {13, 1}, {12, 3}, {14, 2}}},
      {"Transform.System=WN\nTransform.Origin=Adjustable", {{2, 4}, {4, 1}, {1, 3}, {3, 2}}},
      {"Transform.System=WN\n[Model]\nStock.UnprintableMargin=true",
       {{12, 4}, {14, 1}, {11, 3}, {13, 2}}},
  };
  for (const auto& [model, expected] : cases) {
    for (uint32_t orientation = 0; orientation < 4; ++orientation) {
      const ImagePlacement placement(Open(model, orientation), kBlank, {30, 40});
      EXPECT_EQ(Point(placement.GetX(), placement.GetY()), expected[orientation])
          << model << " turned " << orientation;
    }
  }
}

TEST_F(PageImages, HaveFourCornersWhereRowsCountUpwards) {
  using enum ImagePlacement::Corner;
  const ImagePlacement up(Open("Transform.System=EN"), kBlank, {30, 40});
  EXPECT_EQ(OPoint(up.GetX(TopLeft), up.GetY(TopLeft)), OPoint(1, 44));
  EXPECT_EQ(OPoint(up.GetX(BottomRight), up.GetY(BottomRight)), OPoint(31, 4));
  const ImagePlacement down(Open(), kBlank, {30, 40});
  EXPECT_EQ(OPoint(down.GetX(TopRight), down.GetY(TopRight)), OPoint(1, 3));
}

}  // namespace
}  // namespace kestrun
