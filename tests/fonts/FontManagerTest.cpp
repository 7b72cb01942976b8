/*
 * Checks which fonts a printer offers, in what order, and how a request finds one of them. The
 * fixture is itself the device that the font manager builds from: it supplies the model, the
 * optional and downloaded fonts and the state of the ribbon. UseFonts writes a model with a group
 * of generated PFM records and builds a list, and Rebuild builds another from whatever the
 * registry and the cache hold by then, so a test has to store its settings before the build that
 * should see them. Later tests compare the list with a plain walk over all its records, and push
 * it to its limits.
 */
#include "fonts/FontManager.h"

#include <gmock/gmock.h>

#include <list>
#include <random>

#include "fonts/FaceName.h"
#include "fonts/FontBounds.h"
#include "fonts/FontDevice.h"
#include "fonts/datafonts/DataFont.h"
#include "fonts/encodings/CodePageMapper.h"
#include "fonts/installed/DownloadedFontManager.h"
#include "fonts/installed/OptionalFontList.h"
#include "fonts/metrics/FontMetricsBlob.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/text/CharacterSets.h"
#include "tests/fonts/support/InstalledFonts.h"
#include "tests/fonts/support/PfmBuilder.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// With 0x200 alone a font gains its "(Cond.)" form but no "(Exp.)" form, so the tests also use
// that bit by itself.
constexpr uint16_t kCondenseAndExpand = 0x300;
constexpr uint16_t kHalfSteps = 0x10;
// A font with this value gains bold, italic and bold italic forms. The value 0x1 is enough for the
// italic form alone.
constexpr uint16_t kBoldAndItalic = 0x9;

// The tests are both fixture and device, so a change to a member such as black_panel_ reaches the
// manager at the next build.
class FontManagerTest : public ModelTest, public FontDevice {
 protected:
  // Data fonts are read from the registry, so any left there would join the lists that the tests
  // compare in full.
  FontManagerTest() { Registry().DeleteKey("DATA:Data Fonts", /*recursive=*/true); }

  const PrinterModel& GetModel() const override { return *printer_; }
  bool HasBlackPanel() const override { return black_panel_; }
  // Loads anew at each request, so that optional fonts stored after UseFonts appear at the next
  // Rebuild.
  const OptionalFontList& GetOptionalFonts() override {
    optional_.Load(*printer_);
    return optional_;
  }
  const DownloadedFontManager& GetDownloadedFontManager() override {
    downloaded_.Load(*printer_);
    return downloaded_;
  }

  // A 300 dpi printer with these fonts in one group, whose section `more` continues.
  void UseFonts(const std::vector<PfmBuilder>& fonts, const std::string& more = "") {
    // Both leading names are duds: missing.pfm has no entry at all and cut.pfm ends after 100
    // bytes. Every test that compares the full list therefore also proves that such records are
    // passed over and do not stop the ones behind them.
    Entries entries = {{"cut.pfm", PfmBuilder().Build().substr(0, 100)}};
    std::string names = "missing.pfm,cut.pfm";
    for (size_t i = 0; i < fonts.size(); ++i) {
      // The files are numbered from 0 in the order of the argument, so the second font is f1.pfm.
      // A test that lists resource names relies on this.
      const std::string name = "f" + std::to_string(i) + ".pfm";
      entries[name] = fonts[i].Build();
      names += ',' + name;
    }
    // The encoding group named Unknown has no section of its own, and Group comes second, so the
    // list also depends on an unknown group being skipped. The text in `more` lands inside the
    // group's section unless it opens a new one.
    printer_ = &UseModel(
        "[Manufacturer]\nFonts.Prefix=PFX\n[Model]\nResolution=300\n"
        "[Font]\nFonts=Unknown,Group\nEncodings.TrueType.Class=Outline\n"
        "[FontGroup:Group]\nFont=" +
            names + '\n' + more,
        entries);
    Rebuild();
  }
  // Starts from a new manager each time, so whatever carries over from one build to the next comes
  // from outside it: the registry, the cache or the process.
  void Rebuild() {
    fonts_ = std::make_unique<FontManager>();
    fonts_->Build(*this);
  }

  static void Set(const char* setting, bool on = true) {
    Registry().SetBool(OString("Settings:Fonts/") + setting, on);
  }

  // Each font as its face, then what differs from a plain Western font of the design size.
  std::vector<std::string> Listed() const {
    std::vector<std::string> lines;
    for (const FontMetrics& font : *fonts_) {
      std::string line(font.GetFaceName().Narrow());
      if (font.IsBold()) line += " bold";
      if (font.IsItalic()) line += " italic";
      if (font.GetCharSet() != 0) line += " #" + std::to_string(font.GetCharSet());
      // Ratios count in 256ths. 256x256 is the design size and stays unprinted, 512x256 is double
      // width and 128x256 is half width.
      if (font.GetHorizontalRatio() != 256 || font.GetVerticalRatio() != 256) {
        line += ' ' + std::to_string(font.GetHorizontalRatio()) + 'x' +
                std::to_string(font.GetVerticalRatio());
      }
      lines.push_back(line);
    }
    return lines;
  }
  // As in any LOGFONT, a negative height asks for a character height and a positive one for a cell
  // height, while 0 leaves the size open. The result is null if no font has the face, and it
  // points into the current list, so it must not be used after a Rebuild.
  FontMetrics* Find(const OString& face, int height = 0, int weight = 400, bool italic = false) {
    LOGFONTW request = MakeLogFont(face, weight, italic);
    request.lfHeight = height;
    return fonts_->FindFontForLogFont(request);
  }
  OStringArray ScreenFontsOf(const OString& face, RegistryView view = RegistryView::Native) {
    PrinterRegistry registry = Registry();
    // The view is set on a copy, so the other uses of the registry keep theirs.
    registry.SetView(view);
    // A face without a mapping gives an empty list, which a test can compare like any other.
    return registry.GetStringList("LOCAL:Tallowin Settings/Screen Font Mapping/" + face)
        .value_or(OStringArray());
  }

  const PrinterModel* printer_ = nullptr;
  bool black_panel_ = true;
  OptionalFontList optional_;
  DownloadedFontManager downloaded_;
  // Declared last and so destroyed first, while the lists that it was built from still exist.
  std::unique_ptr<FontManager> fonts_;
};

// A and C share the system's code page and are put at the front one after the other, which leaves
// the later C ahead of A. B and D are appended and keep their order. Flat, with a leading of 20,
// is left out, whereas C is kept although it has no driver info.
TEST_F(FontManagerTest, ListsFontsOfTheSystemsCodePageFirstAndInReverse) {
  UseFonts({{.face = "A"},
            {.face = "B", .charset = 204},
            {.face = "Flat", .leading = 20},
            {.face = "C", .driver_info_size = 0},
            {.face = "D", .charset = 238}});
  EXPECT_THAT(Listed(), ElementsAre("PFX C", "PFX A", "PFX B #204", "PFX D #238"));
}

// The low digit is the largest magnification: 3 gives 256, 512 and 768. Each joins at the front,
// so the plain size, added first, comes last.
TEST_F(FontManagerTest, OffersMagnificationsOfBitmapFonts) {
  UseFonts({{.flags = 3 | kCondenseAndExpand}});
  EXPECT_THAT(Listed(), ElementsAre("PFX Plain 768x768", "PFX Plain (Cond.) 256x512",
                                    "PFX Plain 512x512", "PFX Plain (Exp.) 512x256", "PFX Plain"));
  // Half steps up to 2 give 0.5, 1, 1.5 and 2, which are 128, 256, 384 and 512. Without the bit
  // for expanded fonts there is no "(Exp.)" entry, and the condensed form is offered at 128x256
  // and at 256x512.
  UseFonts({{.flags = 2 | kHalfSteps | 0x200}});
  EXPECT_THAT(Listed(), UnorderedElementsAre("PFX Plain 128x128", "PFX Plain", "PFX Plain 384x384",
                                             "PFX Plain 512x512", "PFX Plain (Cond.) 128x256",
                                             "PFX Plain (Cond.) 256x512"));
  Set("Bitmap:: Enumerate Magnifications", false);
  UseFonts({{.flags = 3 | kCondenseAndExpand}});
  EXPECT_THAT(Listed(), ElementsAre("PFX Plain"));
}

TEST_F(FontManagerTest, OffersWidthsOfScalableFonts) {
  Set("Scalable:: Enumerate Percentages");
  Registry().SetString("Settings:Fonts/Scalable:: Percentages", "80,120");
  UseFonts(
      {{.scalable = true, .flags = kCondenseAndExpand}, {.face = "N (Cond.)", .scalable = true}});
  EXPECT_THAT(Listed(),
              ElementsAre("PFX N (Cond.)", "PFX Plain (120%) 307x256", "PFX Plain (80%) 205x256",
                          "PFX Plain (Exp.) 512x256", "PFX Plain (Cond.) 128x256", "PFX Plain"));
}

// The character set is not the system's, so the entries are appended and appear in the order in
// which they are derived: four styles, then the same four again for vertical writing.
TEST_F(FontManagerTest, DerivesStylesAndMapsScreenFontsOnTheFirstBuild) {
  const PfmBuilder kanji = {.face = "K",
                            .charset = 128,
                            .capabilities = kBoldAndItalic,
                            .screen_fonts = "Ming,Gothic;Sun"};
  UseFonts({kanji}, "VerticalFont=Yes");
  EXPECT_THAT(Listed(), ElementsAre("PFX K #128", "PFX K bold #128", "PFX K italic #128",
                                    "PFX K bold italic #128", "@PFX K #128", "@PFX K bold #128",
                                    "@PFX K italic #128", "@PFX K bold italic #128"));
  // Both the comma and the semicolon separate screen fonts. The vertical face maps to the same
  // fonts, each with its own "@", and the mapping can be read in the 32-bit view as well.
  EXPECT_THAT(ScreenFontsOf("PFX K"), ElementsAre("Ming", "Gothic", "Sun"));
  EXPECT_THAT(ScreenFontsOf("@PFX K", RegistryView::Bits32),
              ElementsAre("@Ming", "@Gothic", "@Sun"));
  // The model keeps a mark that its screen fonts have been mapped.
  EXPECT_TRUE(Registry().GetBool("MODEL:Screen Font Mapping", false));

  // Only "Yes" adds the vertical faces, so the eight entries shrink to the four styles.
  UseFonts({kanji}, "VerticalFont=Inherit");
  EXPECT_EQ(fonts_->GetCount(), 4);
}

// The bitmap font f0 is hidden by the first setting. The second one replaces the face by the name
// of the resource, without its extension and without the prefix.
TEST_F(FontManagerTest, SettingsHideKindsOfFontsAndShowResourceNames) {
  Set("Bitmap:: Enabled", false);
  Registry().SetBool("Debug:Enumerate PFM Names", true);
  UseFonts({{}, {.scalable = true}});
  EXPECT_THAT(Listed(), ElementsAre("f1"));
}

// The nominal width is a 16.16 fraction: 0x8000 is one half and gives 128x256, 0x20000 is 2 and
// gives 512x256. It multiplies the ratio of each form, so the condensed Swiss Wide has 2 times
// 128, which is 256 and prints as no ratio at all. The alias finds its font in spite of the lower
// case, and the original keeps its own widths.
TEST_F(FontManagerTest, AnAliasScalesOnlyItsOwnFonts) {
  StoreAlias("Swiss", "pfx plain").SetDword("Nominal Width", 0x8000);
  StoreAlias("Swiss Wide", "PFX Plain").SetDword("Nominal Width", 0x20000);
  StoreAlias("Dotty", "PFX Dots").SetDword("Enumeration Method", 1);
  UseFonts({{.scalable = true, .flags = 0x200}, {.face = "Dots"}});
  EXPECT_THAT(Listed(),
              UnorderedElementsAre("PFX Plain", "PFX Plain (Cond.) 128x256", "Swiss 128x256",
                                   "Swiss (Cond.) 64x256", "Swiss Wide 512x256",
                                   "Swiss Wide (Cond.)", "PFX Dots", "Dotty"));
  EXPECT_TRUE(Find("Dotty")->IsBitmapAsScalable());
}

// Only a face that exists in several character sets gets the extra names. Single has just one and
// is listed once. The joint name stays as well, with one entry for each character set.
TEST_F(FontManagerTest, ListsCharacterSetsAsFontsOfTheirOwnOnRequest) {
  Set("Multiple Character Sets:: List Separately");
  UseFonts({{.face = "Sans", .scalable = true},
            {.face = "Sans", .scalable = true, .charset = 238},
            {.face = "Sans", .scalable = true, .charset = 204},
            {.face = "Single"}});
  EXPECT_THAT(Listed(),
              UnorderedElementsAre("PFX Sans", "PFX Sans #238", "PFX Sans #204", "PFX Single",
                                   "PFX Sans WE", "PFX Sans CE #238", "PFX Sans CYR #204"));
  // The separate entry has the same metrics and character set but must count as a different font,
  // or one would stand in for the other.
  EXPECT_FALSE(Find("PFX Sans")->IsSameFont(*Find("PFX Sans WE")));
}

// A style that the font lacks does not prevent a match, but the face has to agree exactly,
// including its case.
TEST_F(FontManagerTest, MatchesTheStyleAsFarAsPossibleAndThenTheSize) {
  UseFonts({{.face = "Bold", .weight = 700, .capabilities = 0x1},
            {.height = 100, .selection = "small"},
            {.height = 150, .selection = "large"}});
  EXPECT_FALSE(Find("PFX Bold")->IsItalic());
  // The font is bold by design, and its capability 0x1 supplies the italic form that this request
  // asks for.
  EXPECT_TRUE(Find("PFX Bold", 0, 400, true)->IsItalic());
  EXPECT_NE(Find("PFX Plain", 0, 700, true), nullptr);
  EXPECT_EQ(Find("PFX bold"), nullptr);
  // The height of 300 is both twice 150 and three times 100, and the larger font has to win.
  EXPECT_EQ(Find("PFX Plain", -300)->GetFontSelection(), "large");
  EXPECT_EQ(Find("PFX Plain", 210)->GetFontSelection(), "small");
}

// The two records share a name, so the list shows the first and keeps the second as a size variant
// of it. Both have to survive the way through the cache, including the variant's encoding class.
TEST_F(FontManagerTest, AListFromTheCacheBehavesAsTheFirstOne) {
  Set("Bitmap:: Enumerate as Scalable");
  // Holds a byte above 0x7F and more than 600 characters, so a cache that shortened or converted
  // the selection would be noticed.
  const std::string long_command = "\x1B\x80" + std::string(600, 'x');
  UseFonts({{.height = 20, .selection = "small"},
            {.resolution = 200, .height = 20, .widths = {4, 6}, .selection = long_command}},
           "Bitmap.ScaleToResolution=true\nEncoding.Class=Dots");
  // Only the cache still knows the fonts.
  Set("Bitmap:: Enabled", false);
  // The rebuild stands in the loop's increment, so the first pass looks at the list that UseFonts
  // built and the second at the one read back.
  for (int build = 0; build < 2; ++build, Rebuild()) {
    ASSERT_THAT(Listed(), ElementsAre("PFX Plain")) << build;
    FontMetrics& listed = *fonts_->GetHead();
    // 40 is twice the height of the first font, so the listed font itself serves. The second was
    // drawn for 200 dpi and has a height of 20 times 300 / 200, which is 30, so a request for 30
    // goes to it.
    EXPECT_EQ(&fonts_->ChooseSizeVariant(listed, 40), &listed);
    FontMetrics& large = fonts_->ChooseSizeVariant(listed, 30);
    EXPECT_EQ(&large, Find("PFX Plain", 30));
    EXPECT_EQ(large.GetFontSelection().Narrow(), long_command);
    EXPECT_EQ(large.GetEncodingClass(), "Dots");
    large.SetSize(60, 0);
    EXPECT_EQ(large.GetVerticalScale(), 2);
    // The width 6 becomes 9 at 300 dpi and doubles with the vertical scale to 18.
    EXPECT_EQ(large.GetCharWidth('B'), 18);
  }
  // With the cache switched off and the model loaded again, the list comes from the settings,
  // which by now hide bitmap fonts.
  Registry().SetBool("Settings:Cache Model Data", false);
  printer_ = &ReloadModel();
  Rebuild();
  EXPECT_THAT(Listed(), IsEmpty());
}

// Every build after the first copies the list that the process keeps decoded, which must be the
// one that the cache holds at that moment.
TEST_F(FontManagerTest, AListFromTheCacheIsTheOneThatTheCacheHoldsNow) {
  UseFonts({{.face = "First"}});
  Rebuild();
  ASSERT_THAT(Listed(), ElementsAre("PFX First"));
  // Keeps a copy of the first list's records, to put back into the cache later under the same
  // stamp.
  FontMetricsBlob first(printer_->GetPrinterName());
  const uint32_t stamp = printer_->GetModelDataStamp();
  ASSERT_TRUE(first.Load(stamp));

  UseFonts({{.face = "Second"}, {.face = "Third", .charset = 204}});
  for (int build = 0; build < 2; ++build, Rebuild()) {
    EXPECT_THAT(Listed(), ElementsAre("PFX Second", "PFX Third #204")) << build;
  }
  // The cache now holds the older records again. A build that trusted the decoded list in the
  // process without comparing it would still show Second and Third.
  first.Store(stamp);
  Rebuild();
  EXPECT_THAT(Listed(), ElementsAre("PFX First"));
  FontMetricsBlob(printer_->GetPrinterName()).Store(stamp);  // Empties the cache.
  Rebuild();
  EXPECT_THAT(Listed(), ElementsAre("PFX Second", "PFX Third #204"));
}

// A PDEV's model holds the main record as it stood when the PDEV began. Once a newer stamp has
// emptied the cache, the list built from that record is the PDEV's own, and PDEVs that begin later
// build theirs from the settings as they now stand.
TEST_F(FontManagerTest, AListBuiltUnderAStampThatHasMovedOnIsNotCached) {
  // The additional section is a second manufacturer with another prefix, so the prefix of a face
  // tells which settings a list was built from.
  UseFonts({{}}, "[Manufacturer:Other]\nFonts.Prefix=NEW");
  Registry().SetString("Settings:Table/Manufacturer", "Other");
  Registry().SetDword("MODEL:Synchronization", 5);
  // Created after the stamp has changed, so it reads the new manufacturer, while the model in
  // printer_ still holds the old one.
  const std::unique_ptr<PrinterModel> late = CreateModel();
  Rebuild();
  EXPECT_THAT(Listed(), ElementsAre("PFX Plain"));

  printer_ = late.get();
  // The first pass builds the list and the second may take it from the cache. Neither may show the
  // PFX list that was built just before under the old stamp.
  for (int build = 0; build < 2; ++build) {
    Rebuild();
    EXPECT_THAT(Listed(), ElementsAre("NEW Plain")) << build;
  }
  // The model `late` dies at the end of this body, before the fixture's members do, so the list
  // built from it has to go first.
  fonts_.reset();
}

// A list that lacks what could not be read under the mutex would otherwise stay in the cache, and
// the fonts would be missing long after the failure.
TEST_F(FontManagerTest, AListBuiltWithoutTheRegistryMutexIsNotCached) {
  StoreAlias("Second", "PFX Plain");
  StoreStripeFont("Track");
  for (const bool data_fonts : {false, true}) {
    Set("Utility:: Data Fonts", data_fonts);
    // In the second pass the printer's own fonts are hidden, so that data fonts are all there is
    // to list.
    Set("Scalable:: Enabled", !data_fonts);
    Set("Bitmap:: Enabled", !data_fonts);
    UseFonts({{}});
    // Empties the cache.
    FontMetricsBlob(printer_->GetPrinterName()).Store(printer_->GetModelDataStamp());
    // The name that only the registry supplies: an alias in the first pass, a data font in the
    // second.
    const char* const stored_face = data_fonts ? "PFX-Track" : "Second";

    standin::FailAlways("WaitForSingleObject");
    Rebuild();
    EXPECT_EQ(Find(stored_face), nullptr) << stored_face;
    standin::StopFailing();
    // Nothing is stored between the two builds, so the font can appear only if the incomplete list
    // was not kept.
    Rebuild();
    EXPECT_NE(Find(stored_face), nullptr) << stored_face;
  }
}

TEST_F(FontManagerTest, OffersDataFontsInTheirSizesAndCharacterSets) {
  StoreStripeFont("Wide", {.size_step = 20});
  StoreStripeFont("Tiny", {.size_step = -99});
  // Code page 65001 is UTF-8, which covers many character sets, so this one font is offered once
  // for each of several of them.
  StoreStripeFont("Unicode", {.flags = DataFontFlag::ExplicitCodePage, .code_page = 65001});
  Set("Utility:: Driver Commands");
  UseFonts({});
  EXPECT_EQ(fonts_->GetCount(), 17);
  EXPECT_THAT(Listed(), Contains("PFX-Unicode #163"));
  EXPECT_THAT(Listed(), Contains("PFX-Driver Command"));

  // Changes the size of the listed font itself and returns width and height as the log font
  // reports them.
  const auto size_at_60 = [](FontMetrics* font) {
    font->SetSize(60, 0);
    const LOGFONTW sized = font->GetLogFontAndTextMetrics().log_font;
    return std::pair(sized.lfWidth, sized.lfHeight);
  };
  EXPECT_EQ(size_at_60(Find("PFX-Wide")), std::pair(120, 60));
  // Even a strongly negative step leaves a width of 1.
  EXPECT_EQ(size_at_60(Find("PFX-Tiny")), std::pair(1, 33));
}

// Without a prefix the names are easily confused: Code begins Code128 and ends "PFX Code". Once
// its key is gone, Code must give null and not one of its neighbours, although the list still
// offers it.
TEST_F(FontManagerTest, FindsTheDataFontThatWasOfferedOrNone) {
  const std::string long_name(40, 'x');
  Set("Utility:: Suppress Data Font Prefix");
  for (const char* name : {"Code", "Code128", "PFX Code", long_name.c_str()}) StoreStripeFont(name);
  UseFonts({});
  Registry().DeleteKey("DATA:Data Fonts/Code", /*recursive=*/true);
  Rebuild();
  EXPECT_EQ(fonts_->FindDataFont(*Find("Code")), nullptr);
  EXPECT_EQ(fonts_->FindDataFont(*Find("PFX Code"))->GetName(), "PFX Code");
  // A LOGFONT holds 31 characters of a face, so the 40 of this name do not fit. The data font
  // still has to be found under its full name.
  EXPECT_EQ(fonts_->FindDataFont(*Find(long_name))->GetName(), long_name);
}

// The fonts are stored after the first build, so they show up only if each build adds them to the
// printer's own list.
TEST_F(FontManagerTest, AddsDownloadedAndOptionalFontsToEveryBuild) {
  UseFonts({});
  StoreDownloadedFont({.face_name = "Times New Roman"});
  const PrinterRegistry swiss = StoreOptionalFont("1", "Swiss");
  // 0xC000 is 0.75 in 16.16 and gives a ratio of 192. The horizontal ratio of 0x20000 is 2 and
  // becomes the scale factor, so the two values do not mix.
  swiss.SetDword("Nominal Width", 0xC000);
  swiss.SetDword("Horizontal Ratio", 0x20000);
  const PrinterRegistry fixed = StoreOptionalFont("2", "Fixed");
  fixed.SetDword("Type", 2);
  // Code page 866 is Cyrillic, which is how the font comes by the Russian character set.
  fixed.SetDword("Source Code Page", 866);
  Rebuild();
  EXPECT_EQ(Find("Times New Roman*"), nullptr);
  EXPECT_THAT(Listed(), Contains("Swiss 192x256"));
  EXPECT_EQ(Find("Swiss")->GetScaleFactor(), 2);
  EXPECT_EQ(Find("Swiss")->GetEncodingClass(), "Outline");
  EXPECT_TRUE(Find("Swiss")->IsOptionalTrueType());
  EXPECT_EQ(Find("Fixed")->GetCharSet(), RUSSIAN_CHARSET);
  EXPECT_TRUE(Find("Fixed")->IsBitmapAsScalable());
  EXPECT_THAT(ScreenFontsOf("Swiss"), ElementsAre("Arial"));

  // Downloaded fonts are listed only on request. Their names end with an asterisk, and Windows
  // programs learn through the font mapping below which screen font stands for them.
  Set("Downloaded:: List as Printer Fonts");
  Rebuild();
  FontMetrics* times = Find("Times New Roman*");
  ASSERT_NE(times, nullptr);
  times->SetSize(100, 0);
  EXPECT_GT(times->GetCharWidth('W'), 2 * times->GetCharWidth('i'));
  EXPECT_EQ(Registry().GetString(
                "CURRENT_USER:Software/Microsoft/Shared Tools/Font Mapping/Times New Roman*"),
            "Times New Roman");

  // These fonts take their widths from a screen font, so none of them can be offered when it
  // cannot be measured.
  standin::FailAlways("GetTextMetricsW");
  Rebuild();
  EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(FontManagerTest, MeasuresAScreenFontOnceForAllTheFontsThatItMeasures) {
  StoreOptionalFont("1", "Swiss");
  StoreOptionalFont("2", "Helvetic");
  UseFonts({});
  // The second call fails, so both fonts have to be served by the first answer.
  standin::FailOnce("GetTextMetricsW", 2);  // what a second measurement would ask
  Rebuild();
  EXPECT_NE(Find("Swiss"), nullptr);
  EXPECT_NE(Find("Helvetic"), nullptr);
}

TEST_F(FontManagerTest, ARibbonWithoutABlackPanelLeavesOnlyDataFonts) {
  StoreStripeFont("Track");
  StoreOptionalFont("1", "Swiss");
  Set("Bitmap:: Enumerate as Scalable");
  // Has to be set before UseFonts, which already builds a list.
  black_panel_ = false;
  // The second height would become a size variant of the first, so the test also covers fonts that
  // are never listed themselves.
  UseFonts({{.height = 20}, {.height = 30}});
  EXPECT_THAT(Listed(), ElementsAre("PFX-Track"));
  EXPECT_EQ(Find("PFX Plain"), nullptr);
}

// Fails the first call of a build, then the second, and so on. Any handle or lock left behind by
// one round would disturb the rounds after it.
TEST_F(FontManagerTest, AFailingCallLeavesNothingOpenOrLocked) {
  StoreAlias("Second", "PFX Plain");
  StoreStripeFont("Track");
  // A cached list would skip most of the calls that are to fail.
  Registry().SetBool("Settings:Cache Model Data", false);
  UseFonts({{.screen_fonts = "Arial"}});
  const int complete = fonts_->GetCount();
  size_t nth = 0;
  do {
    standin::ForgetCalls();
    standin::FailNthCall(++nth);
    EXPECT_NO_THROW(Rebuild()) << standin::LastFailedFunction();
  } while (standin::CallCount() >= nth);
  EXPECT_EQ(fonts_->GetCount(), complete);
}

TEST_F(FontManagerTest, TheSamplePrintersHaveFontsThatEncodeText) {
  printer_ = &UseSample("Sample DPL 600");
  Rebuild();
  CodePageMapper mapper(*printer_);
  mapper.LoadEncodingSettings();
  // Gives the command that selects the encoding, a colon and the encoded text, so one comparison
  // covers both. An empty command leaves the colon in front.
  const auto encode = [&](const FontMetrics& font, WideView text) {
    const OString encoding = mapper.GetEncoding(text, font.GetEncodingClass());
    return printer_->GetEncodingSelect(encoding) + ':' +
           CodePageMapper::EncodeMarkupText(mapper.GetEncodingCodePage(encoding), text, "");
  };

  FontMetrics* bitmap = Find("Sample Font 2", -118);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->GetFontSelection(), "211000");
  EXPECT_EQ(bitmap->GetVerticalScale(), 2);
  EXPECT_EQ(encode(*bitmap, u"é"), ":\xE9");

  FontMetrics* scalable = Find("Sample Scalable", 0, 700);
  ASSERT_NE(scalable, nullptr);
  scalable->SetSize(-100, 0);
  EXPECT_TRUE(scalable->IsBoldWithCapFlag());
  EXPECT_EQ(scalable->GetCharWidth('W'), 82);
  EXPECT_EQ(scalable->GetCharWidth('0'), 48);
  // The letter is 0xA3 in Windows-1250, so a code page other than the system's was chosen for it,
  // together with the command that selects it.
  EXPECT_EQ(encode(*scalable, u"Ł"), "SWE:\xA3");
}

// An asterisk elsewhere in the name disqualifies it, even if another one stands at the end.
TEST(FontManager, ADownloadedFontsNameEndsWithItsOnlyAsterisk) {
  EXPECT_TRUE(FontManager::EndsWithAsterisk("Arial*"));
  for (const char* name : {"", "Arial", "A*rial*"})
    EXPECT_FALSE(FontManager::EndsWithAsterisk(name));
}

}  // namespace
}  // namespace kestrun

namespace kestrun {
namespace {

using Preference = FontMetrics::Preference;

// The list as the rules build it: each newcomer walks the whole list from its head.
struct WalkedList {
  std::list<FontMetrics> fonts;
  int alternates = 0;
  int lost_to_bitmaps = 0;  // Scalable newcomers that met a bitmap font of any magnification.

  // Returns whether the font joined the list. Data fonts skip the comparison and are always added
  // if they have a character height.
  bool Add(const FontMetrics& font) {
    if (!font.HasCharHeight()) return false;
    for (auto listed = fonts.begin(); listed != fonts.end() && !font.IsDataFont(); ++listed) {
      const Preference preference = listed->Compare(font);
      // The two can stand side by side, so the walk goes on to the next record.
      if (preference == Preference::Both) continue;
      if (!listed->IsScalable() && !listed->LimitsMagnification() && font.IsScalable()) {
        ++lost_to_bitmaps;
      }
      // Comes before the preference is looked at: of two bitmap fonts offered as scalable, the
      // newcomer is a further size of the listed one and gets no entry, whichever of them would be
      // preferred.
      if (listed->IsBitmapAsScalable() && font.IsBitmapAsScalable()) {
        ++alternates;
        return false;
      }
      if (preference == Preference::Existing) return false;
      // The walk has to stop here, because erasing invalidates the iterator. A newcomer thus
      // replaces one record at most.
      fonts.erase(listed);
      break;
    }
    // Newcomers of the system's code page go to the front in reverse order, the others to the end.
    // A replacement takes its own place by this rule and not that of the font it replaces.
    if (CharsetToCodePage(font.GetCharSet()) == GetACP()) {
      fonts.push_front(font);
    } else {
      fonts.push_back(font);
    }
    return true;
  }
};

// Includes the selection, which differs between the base records, so two fonts that agree in all
// else can still be told apart.
std::string Describe(const FontMetrics& font) {
  return std::string(font.GetFaceName().Narrow()) + ' ' + std::to_string(font.GetWeight()) + ' ' +
         std::to_string(font.IsItalic()) + " #" + std::to_string(font.GetCharSet()) + ' ' +
         std::to_string(font.GetHorizontalRatio()) + 'x' + std::to_string(font.GetVerticalRatio()) +
         (font.IsScalable() ? " s" : " b") + (font.IsBitmapAsScalable() ? "a" : "") +
         (font.LimitsMagnification() ? " l" : "") + ' ' +
         std::string(font.GetFontSelection().Narrow());
}

class FontListOrder : public FontManagerTest {
 protected:
  // Records that share names, styles and character sets, so that many of them meet.
  std::vector<FontMetrics> MakeNewcomers(uint32_t seed, int count) {
    // Needed only for the printer model that the records below are made with.
    UseFonts({});
    std::vector<FontMetrics> bases;
    // Two kinds, two heights and two sets of capabilities make eight bases, with the selections
    // "0" to "7".
    for (const bool scalable : {false, true}) {
      for (const uint16_t height : {20, 40}) {
        for (const uint16_t capabilities : {0, 0x9}) {
          const PfmBuilder pfm = {.scalable = scalable,
                                  .height = height,
                                  .capabilities = capabilities,
                                  .selection = std::to_string(bases.size())};
          const std::string bytes = pfm.Build();
          bases.emplace_back(
              *PfmResource::Parse({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}),
              "Group", "Class", *printer_);
        }
      }
    }
    // The engine gives the same numbers for a seed everywhere, but the distribution may differ
    // between standard libraries. The tests must not depend on particular records.
    std::mt19937 random(seed);
    const auto pick = [&random](int choices) {
      return std::uniform_int_distribution<int>(0, choices - 1)(random);
    };
    constexpr uint16_t kRatios[] = {128, 256, 384, 512, 768};
    // Zero stands here twice, so about half the records share the Western character set and the
    // rest are spread over two others.
    constexpr uint8_t kCharsets[] = {0, 0, 204, 128};
    std::vector<FontMetrics> newcomers;
    for (int i = 0; i < count; ++i) {
      FontMetrics font = bases[static_cast<size_t>(pick(static_cast<int>(bases.size())))];
      font.SetFaceName(OString::FromInt(pick(6)));
      font.SetCharSet(kCharsets[pick(4)]);
      if (pick(3) == 0) font.SetBold();
      if (pick(3) == 0) font.SetItalic();
      if (pick(4) == 0) font.SetScalable();
      font.SetRatios(kRatios[pick(5)], kRatios[pick(5)]);
      // The model limits magnification; the metrics cache may say otherwise.
      if (pick(2) == 0) {
        FontMetricsBlob blob("any");
        font.WriteTo(blob);
        // The limit is on for two choices out of three, so records with and without it meet under
        // the same name.
        font = *FontMetrics::ReadFrom(blob, /*limits_magnification=*/pick(3) != 0);
      }
      newcomers.push_back(std::move(font));
    }
    return newcomers;
  }
};

TEST_F(FontListOrder, IsTheOneThatAWalkOverTheWholeListGives) {
  for (const uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
    FontManager manager;
    WalkedList walked;
    int joined = 0;
    for (const FontMetrics& font : MakeNewcomers(seed, 600)) {
      // The walk decides first, and the manager has to agree on every single record, which puts a
      // failure at the record that caused it.
      const bool added = walked.Add(font);
      ASSERT_EQ(manager.AddFont(font), added) << seed << ' ' << Describe(font);
      joined += added;
    }
    std::vector<std::string> expected;
    for (const FontMetrics& font : walked.fonts) expected.push_back(Describe(font));
    std::vector<std::string> listed;
    for (const FontMetrics& font : manager) listed.push_back(Describe(font));
    EXPECT_EQ(listed, expected) << seed;
    // The walk has to take every path: records that win, lose, replace and become alternates.
    EXPECT_GT(joined, static_cast<int>(expected.size())) << seed;
    EXPECT_LT(joined, 600) << seed;
    EXPECT_GT(walked.alternates, 0) << seed;
    EXPECT_GT(walked.lost_to_bitmaps, 0) << seed;
  }
}

// Bitmap fonts of one name and style whose magnification nothing limits are all kept, so a walk
// from the head meets every listed one for each newcomer: hours for this many.
TEST_F(FontListOrder, TwoHundredThousandNamesakesThatAllStayAreListedInTheirOrder) {
  constexpr int kFonts = 200000;
  constexpr uint8_t kCyrillic = 204;  // not the machine's code page, so each joins at the tail
  UseFonts({});
  const std::string pfm = PfmBuilder{.scalable = false, .height = 20}.Build();
  FontMetrics base(*PfmResource::Parse({reinterpret_cast<const uint8_t*>(pfm.data()), pfm.size()}),
                   "Group", "Class", *printer_);
  // 31 characters are the most that a LOGFONT face can hold beside its terminator.
  base.SetFaceName("A face name of thirty-one chars");
  base.SetCharSet(kCyrillic);
  FontMetricsBlob blob("any");
  base.WriteTo(blob);
  // Reading the record back is the way to switch the limit off. With it, the namesakes would not
  // all stay.
  base = *FontMetrics::ReadFrom(blob, /*limits_magnification=*/false);

  FontManager manager;
  for (int n = 0; n < kFonts; ++n) {
    FontMetrics font = base;
    // Gives every font its own pair of ratios: 1 to 500 across and 1 to 400 down. Number 1234
    // becomes 235x3.
    font.SetRatios(static_cast<uint16_t>(1 + n % 500), static_cast<uint16_t>(1 + n / 500));
    ASSERT_TRUE(manager.AddFont(font)) << n;
  }
  int n = 0;
  for (const FontMetrics& font : manager) {
    ASSERT_EQ(font.GetHorizontalRatio(), 1 + n % 500) << n;
    ASSERT_EQ(font.GetVerticalRatio(), 1 + n / 500) << n;
    ++n;
  }
  EXPECT_EQ(n, kFonts);
}

// Returns all errors logged so far in the test, so the counts add up from one build to the next.
std::vector<std::u16string> LoggedErrors() {
  std::vector<std::u16string> texts;
  for (const standin::LoggedEvent& event : standin::LoggedEvents()) {
    if (event.type == EVENTLOG_ERROR_TYPE) texts.push_back(event.text);
  }
  return texts;
}

TEST_F(FontManagerTest, TooManyPercentagesOrAliasesAreRefusedAndTheRestIsListed) {
  OEventLog log("Fonts", "Mask");
  const DamagedDataLogScope scope(&log);
  Set("Scalable:: Enumerate Percentages");
  std::string percentages = "50";
  // The percentages run upward from 50 and reach exactly the permitted number. The list then has
  // one entry for each and one for the font itself.
  for (size_t i = 1; i < kMaxFontPercentages; ++i) percentages += ',' + std::to_string(50 + i);
  Registry().SetString("Settings:Fonts/Scalable:: Percentages", percentages.c_str());
  UseFonts({{.scalable = true}});
  EXPECT_EQ(Listed().size(), kMaxFontPercentages + 1);
  // 69% of 256 is 176.64, rounded to 177.
  EXPECT_THAT(Listed(), Contains("PFX Plain (69%) 177x256"));
  EXPECT_THAT(LoggedErrors(), IsEmpty());

  // One percentage more and the whole setting is dropped, not just its last value, so what remains
  // is the font and its aliases. The aliases are still at their limit and are all accepted.
  Registry().SetString("Settings:Fonts/Scalable:: Percentages", (percentages + ",1").c_str());
  for (size_t i = 0; i < kMaxAliasFonts; ++i) {
    StoreAlias(("Alias " + std::to_string(i)).c_str(), "PFX Plain");
  }
  UseFonts({{.scalable = true}});
  EXPECT_EQ(Listed().size(), kMaxAliasFonts + 1);
  EXPECT_THAT(Listed(), Contains("Alias 99"));
  ASSERT_EQ(LoggedErrors().size(), 1U);

  StoreAlias("One too many", "PFX Plain");
  UseFonts({{.scalable = true}});
  // One alias beyond the limit removes all of them in the same way.
  EXPECT_THAT(Listed(), ElementsAre("PFX Plain"));
  EXPECT_EQ(LoggedErrors().size(), 2U);
  UseFonts({{.scalable = true}});
  // The same damage is logged once, however often the list is built.
  EXPECT_EQ(LoggedErrors().size(), 2U);
}

// Each optional font is offered in every character set of the screen font that measures it, so
// fonts measured by one that has as many as a font may have fill the list to its bound.
TEST_F(FontManagerTest, AListAsLongAsTheBoundIsKeptAndTheFontsPastItAreRefused) {
  OEventLog log("Fonts", "Mask");
  const DamagedDataLogScope scope(&log);
  TEXTMETRICW metrics{};
  metrics.tmHeight = 2400;
  metrics.tmAveCharWidth = 1000;
  ORegistry measurements;
  // Stores ready measurements for Arial, the screen font of the optional fonts, so that the number
  // of character sets does not depend on the machine.
  measurements.SetBasePath("LOCAL:TrueType Metrics/Arial,400,0");
  measurements.SetBinary("Text Metrics", BytesOf(metrics));
  Bytes charsets(kMaxTrueTypeCharsets);
  for (size_t charset = 0; charset < charsets.size(); ++charset) {
    charsets[charset] = static_cast<uint8_t>(charset);
  }
  measurements.SetBinary("Character Sets", charsets);
  const auto numbered = [](size_t number) {
    return OString::FromIntZeroPadded(static_cast<int32_t>(number), 3);
  };
  // The fonts must fill the list exactly. With a remainder, the bound would fall within the
  // character sets of one font.
  static_assert(kMaxFontListRecords % kMaxTrueTypeCharsets == 0);
  const size_t filling = kMaxFontListRecords / kMaxTrueTypeCharsets;
  for (size_t number = 1; number <= filling; ++number) {
    StoreOptionalFont(numbered(number), "Font " + numbered(number));
  }
  UseFonts({});
  EXPECT_EQ(static_cast<size_t>(fonts_->GetCount()), kMaxFontListRecords);
  // The last font that fits has to be there, not merely the right number of entries.
  EXPECT_NE(Find("Font " + numbered(filling)), nullptr);
  EXPECT_THAT(LoggedErrors(), IsEmpty());

  StoreOptionalFont(numbered(filling + 1), "Past the bound");
  Rebuild();
  EXPECT_EQ(static_cast<size_t>(fonts_->GetCount()), kMaxFontListRecords);
  EXPECT_EQ(Find("Past the bound"), nullptr);
  // A refused font must not leave a screen font mapping behind either.
  EXPECT_THAT(ScreenFontsOf("Past the bound"), IsEmpty());
  EXPECT_EQ(LoggedErrors().size(), 1U);
}

}  // namespace
}  // namespace kestrun
