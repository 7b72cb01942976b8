#include "settings/job/color/ColorAdjustment.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(ColorAdjustment, AddsTheBrightnessAndTheChannelsOffset) {
  ColorAdjustment adjustment;
  adjustment.brightness = 10;
  adjustment.red = 1;
  adjustment.green = 100;
  adjustment.blue = -100;
  EXPECT_EQ(adjustment.AdjustRed(50), 61);
  EXPECT_EQ(adjustment.AdjustGreen(200), 255);
  EXPECT_EQ(adjustment.AdjustBlue(50), 0);
}

TEST(ColorAdjustment, ContrastScalesTheDistanceFromMidGreyAndRoundsAwayFromIt) {
  const int16_t cases[][3] = {
      {100, 150, 172}, {100, 0, 0},     {100, 200, 255},
      {-100, 3, 128},  {-50, 131, 130}, {-50, 125, 126},
  };
  for (const auto& [contrast, value, expected] : cases) {
    ColorAdjustment adjustment;
    adjustment.contrast = contrast;
    EXPECT_EQ(adjustment.AdjustRed(value), expected) << contrast << ' ' << value;
  }
}

}  // namespace
}  // namespace kestrun
