#include "settings/job/color/RibbonSettings.h"

#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using Ribbons = ModelTest;

std::string Panels(const RibbonSettings& ribbon, CardSide side) {
  return std::string(ribbon.HasColorPanels(side) ? "YMC" : "") +
         (ribbon.HasBlackPanel(side) ? "K" : "") + (ribbon.HasOverlayPanel(side) ? "O" : "") +
         (ribbon.HasUVPanel(side) ? "Uv" : "") + (ribbon.HasInhibitorPanel(side) ? "I" : "");
}

TEST_F(Ribbons, AnIndexSharesThePanelsBetweenTheSides) {
  const std::pair<uint32_t, const char*> cases[] = {
      {0, "K/K"}, {2, "O/O"},     {8, "YMCKO/"},    {11, "YMC/KO"}, {20, "YMCUv/KUv"},
      {21, "/"},  {37, "YMC/KI"}, {48, "YMC/KOUv"}, {51, "/"},      {52, "/"},
  };
  for (const auto& [index, panels] : cases) {
    const RibbonSettings ribbon(index);
    EXPECT_EQ(Panels(ribbon, CardSide::Front) + '/' + Panels(ribbon, CardSide::Back), panels);
  }
  for (uint32_t index = 0; index <= 52; ++index) {
    const bool monochrome = index <= 1 || (index >= 21 && index <= 33) || index == 51;
    EXPECT_EQ(RibbonSettings(index).IsMonochrome(), monochrome) << index;
    EXPECT_EQ(RibbonSettings(index).IsKdO(), index == 2) << index;
  }
}

TEST_F(Ribbons, TheDefaultDependsOnTheRibbonAndTheNumberOfSides) {
  const std::tuple<std::string, uint32_t, uint32_t> cases[] = {
      {"", 0, 0},         {"Plaid", 0, 0},        {"KdO", 2, 2},
      {"YMC", 3, 3},      {"ymck", 4, 5},         {"YMCKK", 7, 7},
      {"YMCKO", 8, 10},   {"YMCKO_Half", 12, 14}, {"YMCKOK", 16, 16},
      {"YMCUvK", 19, 19}, {"YMCKI", 34, 36},      {"YMCKKI", 38, 39},
      {"YMCKH", 0, 0},    {"YMCUvKO", 45, 45},    {"YMCUvKOK", 50, 50},
      {"KO", 1, 1},       {"Monochrome", 21, 21}, {"MonoBlackWax", 28, 28},
      {"Kp", 51, 51},     {"ScratchOff", 29, 29},
  };
  for (const auto& [name, simplex, duplex] : cases) {
    const std::string model = "[Model]\n~Ribbons.Default=" + name;
    EXPECT_EQ(RibbonSettings::GetDefaultIndex(UseModel(model)), simplex) << name;
    EXPECT_EQ(RibbonSettings::GetDefaultIndex(UseModel(model + "\nDuplex=true")), duplex) << name;
  }
}

TEST_F(Ribbons, ASettingThatTheModelCannotUseGivesTheDefault) {
  const std::string simplex = "[Model]\n~Ribbons=ymcko,YMC ,KO\n~Ribbons.Default=YMCKO";
  const std::string duplex = simplex + "\nDuplex=true";
  const std::tuple<std::string, uint32_t, uint32_t> cases[] = {
      {simplex, 1, 1}, {simplex, 9, 8}, {simplex, 3, 8}, {simplex, 52, 8},
      {duplex, 1, 1},  {duplex, 9, 9},  {duplex, 8, 10},
  };
  for (const auto& [model, stored, index] : cases) {
    Registry().SetDword("Settings:Ribbons/Ribbon Type", stored);
    RibbonSettings ribbon;
    ribbon.Load(UseModel(model));
    EXPECT_EQ(ribbon.GetIndex(), index) << stored << ' ' << model;
  }
}

}  // namespace
}  // namespace kestrun
