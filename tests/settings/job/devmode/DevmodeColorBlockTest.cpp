#include "settings/job/devmode/DevmodeColorBlock.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>

#include "foundation/containers/ByteReader.h"
#include "standin/spooler/Devmode.h"

namespace kestrun {
namespace {

using Words = std::array<int16_t, 12>;

constexpr Words kDefaults = {24, 0, 0, 10000, 10000, 10000, 0, 10000, 0, 0, 0, 0};

standin::Devmode WithColorBlock(size_t extra_size) {
  standin::Devmode devmode;
  devmode.SetDriverExtra(Bytes(extra_size));
  devmode.SetPrivate<uint32_t>(4, 0x4E54444D);
  devmode.SetPrivate<uint32_t>(12, 8);
  devmode.SetPrivate<int32_t>(20, 1234);
  return devmode;
}

TEST(DevmodeColorBlock, NeedsItsSignatureAndMoreThanItsOwnSize) {
  const DevmodeDriverData own = GetDevmodeDriverData(WithColorBlock(165).Get());
  EXPECT_EQ(own.halftone_pattern_size, 8U);
  EXPECT_EQ(own.color_info.Red.x, 1234);

  EXPECT_EQ(GetDevmodeDriverData(WithColorBlock(164).Get()).halftone_pattern_size, 5U);
  EXPECT_EQ(GetDevmodeDriverData(standin::Devmode().Get()).color_info.Red.x, 6400);
  EXPECT_EQ(std::bit_cast<Words>(GetDevmodeColorAdjustment(nullptr)), kDefaults);
}

TEST(DevmodeColorBlock, ReplacesAdjustmentsOutOfRangeInTheDevmodeToo) {
  constexpr auto k65000 = static_cast<int16_t>(65000);
  constexpr auto k65001 = static_cast<int16_t>(65001);
  constexpr Words kLimits = {24, 3, 8, 1344, k65000, 2000, 4000, 6000, -100, 100, -1, 1};
  const std::pair<Words, Words> cases[] = {
      {kLimits, kLimits},
      {{24, 0, 9, 1343, k65001, 0, 4001, 5999, -101, 101, 200, -200}, kDefaults},
      {{24, 4, 8, 2000, 2000, 2000, 1, 7000, 1, 1, 1, 1}, kDefaults},
      {{22, 0, 8, 2000, 2000, 2000, 1, 7000, 1, 1, 1, 1}, kDefaults},
  };
  for (const auto& [stored, expected] : cases) {
    standin::Devmode devmode = WithColorBlock(200);
    devmode.SetPrivate<Words>(140, stored);
    EXPECT_EQ(std::bit_cast<Words>(GetDevmodeColorAdjustment(devmode.Get())), expected);
    EXPECT_EQ(ByteReader(devmode.DriverExtra()).At<Words>(140), expected);
  }
}

}  // namespace
}  // namespace kestrun
