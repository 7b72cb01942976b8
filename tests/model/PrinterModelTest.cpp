#include <gmock/gmock.h>

#include "model/GS1.h"
#include "model/capabilities/SizedBlock.h"
#include "settings/printer/CleaningReminderSettings.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using PrinterModelTest = ModelTest;

TEST_F(PrinterModelTest, ConvertsBetweenDotsAndThePrintersUnits) {
  EXPECT_EQ(UseModel("[Model]\nResolution=300").ToMapResolution(77, 203), 77);
  const PrinterModel& model =
      UseModel("[Model]\nResolution=300x600\n[Drawing]\nTransform.MapResolution=100");
  EXPECT_EQ(model.ToMapResolution(302), 101);
  EXPECT_EQ(model.ToMapResolution(303, 600), 51);
  EXPECT_EQ(model.FromMapResolution(50), 150);
  EXPECT_EQ(model.FromMapResolution(50, 203), 102);
}

TEST_F(PrinterModelTest, AnswersItsDefaults) {
  const PrinterModel& model = UseModel(R"([Model]
      Resolution=203x300
      Stock.Default.X=100 mm
      ~Orientation.Default=landscape180
      [Manufacturer]
      Fonts.Prefix=AC
      [Font]
      DefaultFont.Text.Name=Sans
      DefaultFont.Text.Size=12)");
  EXPECT_EQ(model.GetDefaultMediaWidth().GetMicrometres(), 102540);
  EXPECT_EQ(model.GetMinimumVariableLengthBottomMargin().GetMicrometres(), 1000);
  EXPECT_EQ(model.GetDefaultOrientation(), 2U);
  EXPECT_EQ(model.GetMakerTag(), "odt");
  const DefaultFontDescription font = model.GetDefaultFont();
  EXPECT_STREQ(font.face_name, "AC Sans");
  EXPECT_THAT((std::array{font.size, font.quarter_inch_x, font.quarter_inch_y}),
              ElementsAre(12, 50, 75));
  EXPECT_EQ(model.GetDefaultFontName(DefaultFontKind{2}), "");
  EXPECT_TRUE(model.GetDitherOptions().IsMethod4Allowed());
  EXPECT_FALSE(model.GetDitherOptions().IsMethod5Allowed());
}

// A default font's name is the maker's prefix and the name of the entry, whatever the code page of
// the files that hold them.
TEST_F(PrinterModelTest, ADefaultFontIsNamedInTheCodePageOfItsEntry) {
  const PrinterModel& model = UseModel(
      "[Manufacturer]\nFonts.Prefix=\xC3\x9C\n[Font]\nDefaultFont.BarCode.Name=\xC3\xA9t\xC3\xA9");
  EXPECT_TRUE(model.GetDefaultFontName(DefaultFontKind::BarCode).Wide() == u"\u00DC \u00E9t\u00E9");
  EXPECT_TRUE(model.GetDefaultFontName(DefaultFontKind::Text).Wide() == u"\u00DC ");
}

TEST_F(PrinterModelTest, TheCutterSettingCountsOnlyWithBothCutters) {
  EXPECT_EQ(UseModel("[Model]\n~Cutter.Rotary=0").GetDefaultCutter(), CutterType::Guillotine);
  EXPECT_EQ(UseModel("[Model]\n~Cutter.Guillotine=1").GetCutterType(), CutterType::Rotary);
  EXPECT_EQ(UseModel("[Model]\n~Cutter.Guillotine=1\n~Cutter.Default=guillotine").GetCutterType(),
            CutterType::Guillotine);
  Registry().SetDword("Settings:Cutter Type", 1);
  EXPECT_EQ(UseModel("[Model]\n~Cutter.Guillotine=1").GetCutterType(), CutterType::Guillotine);
  EXPECT_EQ(UseModel("").GetCutterType(), CutterType::Rotary);
}

TEST_F(PrinterModelTest, FontSwitchesHaveASingleColonInTheirNames) {
  const WideString key = standin::PrinterDataKey() + TEXT("\\Settings\\Fonts");
  const PrinterModel& model = UseModel("");
  EXPECT_FALSE(model.SuppressDataFontPrefix() || model.EnumerateFontsAsScalable());
  standin::SetRegistryValue(key, TEXT("Utility: Suppress Data Font Prefix"),
                            standin::RegistryValue::Binary({1}));
  standin::SetRegistryValue(key, TEXT("Bitmap: Enumerate as Scalable"),
                            standin::RegistryValue::Binary({1}));
  EXPECT_TRUE(model.SuppressDataFontPrefix() && model.EnumerateFontsAsScalable());
}

TEST_F(PrinterModelTest, CleaningAlwaysHasACountSource) {
  using enum UsageCountSource;
  EXPECT_THAT(UseModel("[Maintenance]\nClean.CountSources=Printer").GetCleaningCountSources(),
              ElementsAre(Disabled));
  const PrinterModel& misspelt = UseModel("[Maintenance]\nClean=1\nClean.CountSources=odometer");
  EXPECT_EQ(misspelt.GetDefaultCleaningCountSource(true), Disabled);
  EXPECT_FALSE(misspelt.AreRemindersEnabledByDefault());

  const PrinterModel& model =
      UseModel("[Maintenance]\nClean=1\nClean.CountSources=Disabled,Odometer,Printer");
  EXPECT_THAT(model.GetCleaningCountSources(), ElementsAre(Disabled, Odometer, Printer));
  EXPECT_EQ(model.GetDefaultCleaningCountSource(false), Disabled);
  EXPECT_EQ(model.GetDefaultCleaningCountSource(true), Odometer);
}

TEST_F(PrinterModelTest, CleaningSettingsAreResetToTheModelsAndKeptWithinThem) {
  const PrinterModel& model = UseModel(R"([Maintenance]
      Clean=1
      Clean.CountSources=Printer
      Clean.ReminderCount.Default=3
      Clean.ReminderCount.Maximum=4
      Clean.Block=1
      Clean.Block.Count=100
      Clean.Block.RequiredWhenCountSourcePrinter=1)");
  model.ResetCleaningSettings();
  CleaningReminderSettings settings;
  settings.Load(Registry());
  EXPECT_TRUE(settings.GetRemindersEnabled() && settings.GetBlockEnabled());
  EXPECT_EQ(settings.GetReminderFrequency(), 1200U);
  EXPECT_EQ(settings.GetReminderCount(), 3U);

  settings.SetUsageDataSource(2);
  settings.SetBlockEnabled(false);
  settings.SetReminderCount(5);
  model.ValidateCleaningSettings(settings);
  EXPECT_EQ(settings.GetUsageDataSource(), 1U);
  EXPECT_TRUE(settings.GetBlockEnabled());
  EXPECT_EQ(settings.GetReminderCount(), 4U);

  settings.SetReminderCount(1);
  UseModel("[Maintenance]\nClean.Block=1\nClean.ReminderCount.Default=3")
      .ValidateCleaningSettings(settings);
  EXPECT_FALSE(settings.GetBlockEnabled());
  EXPECT_EQ(settings.GetReminderCount(), 3U);
}

TEST(TagTypes, BelongToTheFamilyThatOffersThem) {
  const std::pair<uint32_t, uint16_t> cases[] = {{0x4, 0},        {0x100, 1},    {0x400000, 5},
                                                 {0x1000, 6},     {0x800000, 8}, {0x1, 9},
                                                 {0x1000000, 12}, {0x3, 6}};
  for (const auto& [type, family] : cases)
    EXPECT_EQ(BitFlagToIndex(RFIDTagType{type}), RFIDTagFamily{family}) << type;
}

TEST(SizedBlock, IsCopiedOnlyWhenItsSizeIsPossible) {
  EXPECT_EQ(DuplicateSizedBlock(Bytes{3, 0, 7, 8}), (Bytes{3, 0, 7}));
  for (const Bytes& block :
       {Bytes{}, Bytes{2}, Bytes{0, 0, 1}, Bytes{1, 0}, Bytes{5, 0, 1, 2}, Bytes{255, 255, 1, 2}}) {
    EXPECT_EQ(DuplicateSizedBlock(block), std::nullopt);
  }
}

TEST(GS1, ApplicationIdentifiersHaveGaps) {
  EXPECT_TRUE(IsGS1TwoDigitAI(0) && IsGS1TwoDigitAI(17) && IsGS1TwoDigitAI(99));
  EXPECT_FALSE(IsGS1TwoDigitAI(3) || IsGS1TwoDigitAI(16) || IsGS1TwoDigitAI(24));
  EXPECT_TRUE(IsGS1ThreeDigitAI(253) && IsGS1FourDigitAI(8110));
  EXPECT_FALSE(IsGS1ThreeDigitAI(252) || IsGS1FourDigitAI(8111));
}

}  // namespace
}  // namespace kestrun
