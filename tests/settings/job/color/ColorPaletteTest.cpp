#include "settings/job/color/ColorPalette.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

uint32_t Nearest(const std::vector<uint32_t>& colors, uint32_t color) {
  ColorPalette palette;
  palette.SetColors(colors);
  return palette.FindNearest(color);
}

TEST(ColorPalette, StoresColoursWithRedInTheLowByte) {
  const auto stored = [](ColorOrder order) {
    ColorPalette palette;
    palette.SetColors(std::vector<uint32_t>{0xAA112233}, order);
    return palette.GetColors().front();
  };
  EXPECT_EQ(stored(ColorOrder::RedLow), 0xAA112233);
  EXPECT_EQ(stored(ColorOrder::RedHigh), 0x332211U);
  EXPECT_EQ(stored(ColorOrder{3}), 0U);
}

TEST(ColorPalette, WhiteIsNearestOnlyToWhite) {
  EXPECT_EQ(Nearest({0, 0xFFFFFF, 0x0000FF}, 0xFFFFFF), 1U);
  EXPECT_EQ(Nearest({0, 0xFFFFFF, 0x0000FF}, 0xFEFEFE), 2U);
}

TEST(ColorPalette, WeighsTheChannelsByHowRedTheColoursAre) {
  // Ten steps from black cost 400 in green, 299 in blue and 201 in red.
  EXPECT_EQ(Nearest({0x000A00, 0x0A0000}, 0), 1U);
  EXPECT_EQ(Nearest({0x0A0000, 0x00000A}, 0), 1U);
  // From full red, 297 in red and 200 in blue.
  EXPECT_EQ(Nearest({0x0000F5, 0x0A00FF}, 0x0000FF), 1U);
}

TEST(ColorPalette, TakesTheFirstOfEqualsAmongTheFirstSixteen) {
  std::vector<uint32_t> colors(16, 0x808080);
  colors.push_back(0);
  EXPECT_EQ(Nearest(colors, 0), 0U);
  EXPECT_EQ(Nearest({}, 0x123456), 0U);
}

}  // namespace
}  // namespace kestrun
