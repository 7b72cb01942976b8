#include "settings/job/color/CoverageAreaSettings.h"

#include <gmock/gmock.h>

#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using ::testing::FieldsAre;

class CoverageAreas : public ModelTest {
 protected:
  // On a card of 54.0 by 85.6 mm.
  CoverageAreaSettings Load(CardSide side, const char* panel,
                            const char* model = "[Model]\nResolution=300") {
    CoverageAreaSettings area(side, panel);
    area.Load(UseModel(model), 540, 856);
    return area;
  }
};

TEST_F(CoverageAreas, AnOverlayCoversTheCardByDefaultAndOtherPanelsOneDot) {
  EXPECT_THAT(Load(CardSide::Front, "OVERLAY").GetRegion(), FieldsAre(0, 0, 856, 540, false));
  EXPECT_THAT(Load(CardSide::Front, "Inhibitor").GetRegion(), FieldsAre(0, 0, 1, 1, false));
}

TEST_F(CoverageAreas, TheRegionOfEachSideIsHeldOnTheCard) {
  Registry().SetInt("Settings:Overlay/Back/Custom Region Left", 900);
  Registry().SetInt("Settings:Overlay/Back/Custom Region Top", -5);
  Registry().SetInt("Settings:Overlay/Back/Custom Region Height", 100);
  Registry().SetBool("Settings:Overlay/Back/Custom Region Inverted", 1);
  Registry().SetInt("Settings:Overlay/Front/Custom Region Top", 500);
  Registry().SetInt("Settings:Overlay/Front/Custom Region Width", -1);
  EXPECT_THAT(Load(CardSide::Back, "Overlay").GetRegion(), FieldsAre(855, 0, 1, 100, true));
  EXPECT_THAT(Load(CardSide::Front, "Overlay").GetRegion(), FieldsAre(0, 500, 1, 40, false));
}

TEST_F(CoverageAreas, UnknownKindsAndAnInhibitorOverTheWholeCardCoverNothing) {
  const auto kind = [this](uint32_t stored, const char* model) {
    Registry().SetDword("Settings:Inhibitor/Front/Coverage Area", stored);
    return Load(CardSide::Front, "Inhibitor", model).GetKind();
  };
  const char* const inhibitor = "[Features]\n~Inhibitor.Panel=true";
  EXPECT_EQ(kind(1, ""), CoverageKind::WholeCard);
  EXPECT_EQ(kind(1, inhibitor), CoverageKind::None);
  EXPECT_EQ(kind(4, inhibitor), CoverageKind::CustomRegion);
  EXPECT_EQ(kind(5, ""), CoverageKind::None);
}

}  // namespace
}  // namespace kestrun
