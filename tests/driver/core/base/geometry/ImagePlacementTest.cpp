#include "driver/core/base/geometry/ImagePlacement.h"

#include "tests/driver/core/base/support/DrawingTest.h"

namespace kestrun {
namespace {

using PageImages = DrawingTest;

constexpr Margins kBlank = {.left = 1, .right = 2, .top = 3, .bottom = 4};

// 20, 41, 61 and 81 dots. The physical offsets of the four orientations are then (20, 61),
// (81, 20), (41, 81) and (61, 41), and the printable area is 60 dots narrower than the page.
const std::string kUnprintableEdges =
    "\n[Model]\nStock.UnprintableMargin=true\nStock.UnprintableMargin.Left=0.1 in\n"
    "Stock.UnprintableMargin.Right=0.2 in\nStock.UnprintableMargin.Top=0.3 in\n"
    "Stock.UnprintableMargin.Bottom=0.4 in\n";

TEST_F(PageImages, AreMeasuredFromThePrintersOwnOrigin) {
  using Point = std::pair<int32_t, int32_t>;
  const struct {
    std::string model;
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
      {"Transform.System=EN\n[Model]\nStock.UnprintableWidth=0.1 in",
       {{1, 4}, {3, 1}, {-18, 3}, {-16, 2}}},
      {"Transform.System=EN" + kUnprintableEdges, {{21, 4}, {23, 1}, {-39, 3}, {-37, 2}}},
      {"Transform.System=EN\nTransform.Origin=Adjustable" + kUnprintableEdges +
           "Stock.Tracking=Right",
       {{1, 4}, {3, 1}, {-58, 3}, {-56, 2}}},
      {"Transform.System=WN" + kUnprintableEdges, {{0, -57}, {0, 82}, {52, 84}, {54, -59}}},
      {"Transform.System=WN" + kUnprintableEdges + "Stock.Type=Card",
       {{-59, -138}, {-57, 1}, {1, 3}, {3, -140}}},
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
