#include "settings/job/color/SpotColorSettings.h"

#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kYellow = 0x00FFFF;
constexpr uint32_t kCyan = 0xFFFF00;
constexpr uint32_t kMagenta = 0xFF00FF;

using Inks = std::array<uint32_t, 4>;

class PrinterInks : public ModelTest {
 protected:
  SpotColorSettings Load(const std::string& keys) {
    return SpotColorSettings(UseModel("[Model]\nColor=true\n" + keys));
  }

  static Inks InksOf(const SpotColorSettings& spot) {
    return {spot.GetColor(0), spot.GetColor(1), spot.GetColor(2), spot.GetColor(3)};
  }
};

TEST_F(PrinterInks, TheModelDecidesTheModeAndTheInks) {
  using enum SpotColorMode;
  const std::tuple<const char*, SpotColorMode, Inks> cases[] = {
      {"", SpotColors, {kBlack, kWhite, kWhite, kWhite}},
      {"Color.Spot=2", SpotColors, {kRed, kBlack, kWhite, kWhite}},
      {"Color.Spot=2,3", SpotColors, {kBlue, kRed, kBlack, kWhite}},
      {"Color.Spot=4", SpotColors, {kYellow, kBlue, kRed, kBlack}},
      {"Color.Process=CMYK", Cmy, {kYellow, kCyan, kMagenta, kWhite}},
      {"Color.Process=CMYK\n~Color.SetupUI.Mode=modeCMYK",
       Cmyk,
       {kYellow, kCyan, kMagenta, kBlack}},
      {"Color.Process=CMY\n~Color.SetupUI.Mode=modeCMYK", Cmyk, {kYellow, kCyan, kMagenta, kWhite}},
      {"Color.Spectrum=24\nColor.Process=CMY", Spectrum, {kYellow, kCyan, kMagenta, kBlack}},
  };
  for (const auto& [keys, mode, inks] : cases) {
    const SpotColorSettings spot = Load(keys);
    EXPECT_EQ(spot.GetMode(), mode) << keys;
    EXPECT_EQ(InksOf(spot), inks) << keys;
  }
}

TEST_F(PrinterInks, AStoredValueReplacesTheStartOfTheRecord) {
  const uint32_t start[] = {1, 1, 1, kGreen};
  Registry().SetBinary("Settings:Spot Color", BytesOf(start));
  SpotColorSettings spot = Load("Color.Spot=2");
  spot.SetMode(SpotColorMode::SpotColors, /*forced=*/false);
  EXPECT_EQ(InksOf(spot), (Inks{kGreen, kBlack, kWhite, kWhite}));

  Registry().SetBinary("Settings:Spot Color", Bytes(77, 1));
  EXPECT_EQ(Load("Color.Spot=2").GetColor(0), kRed);
}

TEST_F(PrinterInks, ThePaletteHoldsEveryMixThatIsNoInkAlready) {
  EXPECT_EQ(MixSpotColors(0xC080FF, 0xC07010), 0x810010U);
  const SpotColorSettings::Palette cmyk = {kWhite, kBlack, kMagenta, kWhite, kCyan, kWhite,
                                           kBlue,  kWhite, kYellow,  kWhite, kRed,  kWhite,
                                           kGreen, kWhite, kWhite,   kWhite};
  EXPECT_EQ(Load("Color.Spectrum=24").BuildPalette(), cmyk);

  SpotColorSettings::Palette red_and_black;
  red_and_black.fill(kWhite);
  red_and_black[8] = kRed;
  red_and_black[4] = kBlack;
  EXPECT_EQ(Load("Color.Spot=2").BuildPalette(), red_and_black);
}

}  // namespace
}  // namespace kestrun
