/*
 * Checks which of the fonts stored for a printer the manager lists, and in what order it offers
 * them for a GDI request. Find loads the manager afresh before it asks, so that a change of
 * settings or model takes effect, and returns the places of the matches. The expected lists are
 * written in these places.
 */
#include "fonts/installed/DownloadedFontManager.h"

#include <gmock/gmock.h>

#include "fonts/FaceName.h"
#include "fonts/FontBounds.h"
#include "foundation/diagnostics/DamagedData.h"
#include "tests/fonts/support/InstalledFonts.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Distinction = DownloadedFontManager::Distinction;

class DownloadedFontManagerTest : public ModelTest {
 protected:
  DownloadedFontManagerTest() { UseModel("[Model]\nResolution=300"); }

  // Fonts are told apart by their place in the stored list, from 1.
  void Store(StoredDownloadedFont font) {
    font.info.location = ++stored_;
    StoreDownloadedFont(font);
  }
  void StoreFixed(uint16_t char_height, uint16_t width) {
    DownloadedFontInfo info{};
    // The cell is 10 dots higher than the characters, which tells requests for a cell height,
    // above zero, from those for a character height, below zero.
    info.cell_height = char_height + 10;
    info.char_height = char_height;
    info.average_width = width;
    Store({.type = 2, .info = info});
  }
  static void Allow(const char* setting, bool on) {
    Registry().SetBool(OString("Settings:Fonts/Downloaded:: ") + setting, on);
  }
  static std::vector<uint32_t> Places(const DownloadedFontManager::FontList& fonts) {
    std::vector<uint32_t> places;
    for (const DownloadedFont* font : fonts) places.push_back(font->GetInfo().location);
    return places;
  }
  std::vector<uint32_t> Find(int height, int width = 0, int angle = 0, bool force = false) {
    LOGFONTW request = MakeLogFont("ARIAL", FW_NORMAL, false);
    request.lfHeight = height;
    request.lfWidth = width;
    request.lfEscapement = angle;
    manager_.Load(Model());
    return Places(manager_.FindMatches(request, force));
  }

  DownloadedFontManager manager_;
  uint32_t stored_ = 0;
};

TEST_F(DownloadedFontManagerTest, ListsAvailableFontsOnce) {
  Store({.face_name = "Gone", .status = 2});
  Store({.status = 1});
  for (int i = 0; i < 8; ++i) Store({.face_name = "arial"});
  Store({.weight = 700});
  manager_.Load(Model());
  // The font with status 2 still counts for its name, but the collections leave it out: 11 fonts
  // are stored and 10 listed.
  EXPECT_TRUE(manager_.ContainsFaceName("GONE"));
  EXPECT_FALSE(manager_.ContainsFaceName("Other"));
  EXPECT_THAT(Places(manager_.CollectDistinct(Distinction::FaceNameAndStyle)), ElementsAre(2, 11));
  EXPECT_THAT(Places(manager_.CollectDistinct(Distinction::FaceName)), ElementsAre(2));
  EXPECT_EQ(manager_.CollectDistinct(Distinction::None).size(), 10u);
}

TEST_F(DownloadedFontManagerTest, ATotalAboveTheBoundIsRefusedAndLogged) {
  OEventLog log("Fonts", "Mask");
  const DamagedDataLogScope scope(&log);
  Store({.face_name = "Mine"});
  Allow("Enabled", false);
  Registry().SetDword("Fonts:Downloaded Font Total", kMaxDownloadedFonts);
  manager_.Load(Model());
  EXPECT_EQ(manager_.CollectDistinct(Distinction::None).size(), kMaxDownloadedFonts);
  EXPECT_TRUE(manager_.ContainsFaceName("Mine"));
  EXPECT_THAT(standin::LoggedEvents(), IsEmpty());

  // A refused total empties the list that the earlier load had filled, even for a forced search,
  // and the two refusals log one event between them.
  for (const uint32_t total : {kMaxDownloadedFonts + 1, 0xFFFFFFFFU}) {
    Registry().SetDword("Fonts:Downloaded Font Total", total);
    manager_.Load(Model());
    EXPECT_FALSE(manager_.ContainsFaceName("Mine"));
    LOGFONTW request = MakeLogFont("Mine", FW_NORMAL, false);
    EXPECT_THAT(manager_.FindMatches(request, /*force=*/true), IsEmpty());
  }
  ASSERT_EQ(standin::LoggedEvents().size(), 1U);
  EXPECT_EQ(standin::LoggedEvents()[0].type, EVENTLOG_ERROR_TYPE);
}

TEST_F(DownloadedFontManagerTest, PutsScalableFontsFirstAndThenTheNearestSize) {
  StoreFixed(200, 100);
  Store({});
  StoreFixed(38, 19);
  StoreFixed(21, 10);
  Store({});
  Store({.weight = 700});
  StoreFixed(0, 10);
  StoreFixed(20, 0);
  // Scalable fonts come first, the one stored last leading. The bitmaps follow by nearness to 20:
  // 21, 38, 200. Font 6 has the wrong weight, and fonts 7 and 8 have a height or width of zero.
  EXPECT_THAT(Find(-20, 10), ElementsAre(5, 2, 4, 3, 1));
  EXPECT_THAT(Find(-41, 19), ElementsAre(5, 2, 3, 4, 1));
  // As a cell height, 210 fits font 1 exactly with its 200 + 10.
  EXPECT_THAT(Find(210, 0, 900), ElementsAre(5, 2, 1, 3, 4));

  // An angle of 45 degrees needs a model with free rotation, and then only the scalable fonts
  // qualify.
  EXPECT_THAT(Find(-20, 10, 450), IsEmpty());
  UseModel("[Drawing]\nText.Rotation=Any");
  EXPECT_THAT(Find(-20, 10, 450), ElementsAre(5, 2));
}

TEST_F(DownloadedFontManagerTest, SettingsNarrowTheChoiceUnlessItIsForced) {
  StoreFixed(40, 20);
  Allow("Always Use Closest", false);
  // The cell has 50 dots, so 102 still passes as twice its size and 103 does not.
  EXPECT_THAT(Find(102), ElementsAre(1));
  EXPECT_THAT(Find(103), IsEmpty());
  Allow("Allow Magnifications", false);
  EXPECT_THAT(Find(100), IsEmpty());
  EXPECT_THAT(Find(-40), ElementsAre(1));
  Allow("Enabled", false);
  EXPECT_THAT(Find(-40), IsEmpty());
  // Force overrides all three settings: 77 is neither the size of the font nor twice it.
  EXPECT_THAT(Find(77, 0, 0, /*force=*/true), ElementsAre(1));
}

TEST(DownloadedFontInfo, ReadsItsTextsWithinTheirFields) {
  DownloadedFontInfo info{};
  std::ranges::copy(std::string_view("120,121"), info.font_id);
  // The filled field has no closing zero, so the name has to end at its 64 characters; a read
  // running on into reference would show the y.
  std::ranges::fill(info.face_name, 'x');
  info.reference[0] = 'y';
  EXPECT_EQ(info.GetUprightId(), "120");
  EXPECT_EQ(info.GetRotatedId(), "121");
  EXPECT_EQ(info.GetFaceName(), std::string(64, 'x'));
}

}  // namespace
}  // namespace kestrun
