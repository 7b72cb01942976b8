/*
 * Checks the metrics that a printer font gets from its PFM resource, the printer model and later
 * changes. PfmBuilder writes the bytes of a font, Parse reads them and Make joins the result with
 * the model in use, so UsePrinter has to come before the fonts that depend on it. The tests then
 * scale fonts by size, ratio and resolution, and compare them by design key, identity and
 * preference.
 */
#include "fonts/metrics/FontMetrics.h"

#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "tests/fonts/support/PfmBuilder.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;
using Preference = FontMetrics::Preference;

constexpr uint16_t kCanEmbolden = 0x8;

std::optional<PfmResource> Parse(const std::string& bytes) {
  return PfmResource::Parse(Bytes(bytes.begin(), bytes.end()));
}

class FontMetricsTest : public ModelTest {
 protected:
  FontMetricsTest() { UsePrinter(""); }

  void UsePrinter(const std::string& more) {
    // The prefix starts the face names, as in "PFX Plain". The added text follows the [Model]
    // section, so it has to open a section of its own for other keys.
    UseModel("[Manufacturer]\nFonts.Prefix=PFX\n[Model]\nResolution=300\n" + more);
  }
  FontMetrics Make(const PfmBuilder& font) {
    return {Parse(font.Build()).value(), "Group", "Class", Model()};
  }
  FontMetrics MakeOutline() {
    // A height of 1000 less 200 of leading gives a character height of 800. The widths belong to A
    // and B.
    return Make(
        {.scalable = true, .height = 1000, .leading = 200, .width = 400, .widths = {640, 80}});
  }
  // A ratio of 256 is the natural size, so 512 doubles the 20 dots to 40.
  FontMetrics Magnified(uint16_t ratio, uint16_t height = 20) {
    FontMetrics font = Make({.height = height});
    font.SetRatios(ratio, ratio);
    return font;
  }
};

TEST(PfmResource, RefusesBytesThatDoNotHoldWhatTheyPointTo) {
  const std::string whole = PfmBuilder{.widths = {5, 6}, .screen_fonts = "Arial"}.Build();
  const std::optional<PfmResource> font = Parse(whole);
  ASSERT_TRUE(font);
  EXPECT_THAT(font->widths, ElementsAre(5, 6));
  EXPECT_EQ(font->screen_fonts, "Arial");
  EXPECT_EQ(font->extended_metrics.etmCapHeight, 10);

  for (size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(Parse(whole.substr(0, size))) << size;
  }
  std::string reversed = whole;
  // Byte 30 holds the last character, which now lies before the first, A.
  reversed[30] = 'A' - 1;
  EXPECT_FALSE(Parse(reversed));
  // The next test shows that a size of 0 is accepted; a negative one, 31 bytes or more than the
  // resource has are not.
  for (const int16_t size : {-1, 31, 30000}) {
    EXPECT_FALSE(Parse(PfmBuilder{.driver_info_size = size}.Build())) << size;
  }
}

TEST_F(FontMetricsTest, ShortDriverInformationLeavesDefaults) {
  EXPECT_EQ(Make({}).GetPanose().bSerifStyle, 3);
  const FontMetrics cut = Make({.weight = 700, .driver_info_size = 43, .screen_fonts = "Arial"});
  const PANOSE panose = cut.GetPanose();
  // With 43 bytes the font's own PANOSE and screen fonts are out of reach, so the numbers are
  // derived: in Windows 8 stands for bold, after the weight of 700, and 9 for monospaced.
  EXPECT_THAT(BytesOf(panose), ElementsAre(2, 11, 8, 9, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(cut.GetScreenFonts(), "");
  EXPECT_EQ(cut.GetFontSelection(), "211000");

  const FontMetrics bare = Make({.scalable = true, .driver_info_size = 0});
  EXPECT_EQ(bare.GetFontSelection(), "");
  EXPECT_FALSE(bare.IsEnumeratedAsScalable());
}

TEST_F(FontMetricsTest, ScalesAnOutlineToACharacterHeight) {
  FontMetrics font = MakeOutline();
  // The negative height asks for characters of 100 dots, and 100 / 800 scales the font by 1/8:
  // 1000 to 125, 400 to 50 and A from 640 to 80. At 300 dots an inch, 100 dots are 24 points.
  font.SetSize(-100, 77);  // This printer takes no width.
  const auto [log_font, metrics] = font.GetLogFontAndTextMetrics();
  EXPECT_EQ(OString(log_font.lfFaceName), "PFX Plain");
  EXPECT_EQ(log_font.lfPitchAndFamily, VARIABLE_PITCH | FF_SWISS);
  EXPECT_EQ(log_font.lfHeight, 125);
  EXPECT_EQ(log_font.lfWidth, 50);
  EXPECT_EQ(metrics.tmAscent, 94);
  EXPECT_EQ(metrics.tmDescent, 31);
  EXPECT_EQ(metrics.tmInternalLeading, 25);
  EXPECT_EQ(metrics.tmMaxCharWidth, 100);
  EXPECT_EQ(metrics.tmBreakChar, u'A');
  EXPECT_FLOAT_EQ(font.GetCharHeightInPoints(), 24);
  EXPECT_EQ(font.GetCharWidth('A'), 80);
  EXPECT_EQ(font.GetCharWidth('B'), 10);
  EXPECT_EQ(font.GetCharWidth('C'), 50);
  EXPECT_EQ(font.GetCharWidth('@'), 50);
  EXPECT_EQ(font.GetXAdjust(), -5);
  EXPECT_EQ(font.GetYAdjust(), 13);

  font.ApplyWidthScale(0.5F);
  EXPECT_EQ(font.GetCharWidth('A'), 40);
  font.SetCharSet(SHIFTJIS_CHARSET);
  EXPECT_EQ(font.GetCharWidth(0x82), 50);  // A lead byte has the maximum width.
}

TEST_F(FontMetricsTest, TheModelDecidesOnFreeWidthAndRotation) {
  // The font's flags are not enough without free rotation in the model, nor is the model's word
  // enough for a bitmap.
  EXPECT_FALSE(Make({.scalable = true, .flags = 0xC00}).SupportsAnyRotation());
  UsePrinter("[Drawing]\nText.Scaling=Anisotropic\nText.Rotation=Any");
  EXPECT_FALSE(Make({}).SupportsAnyRotation());
  FontMetrics font = MakeOutline();
  EXPECT_TRUE(font.SupportsAnyRotation());
  // Height and width scale apart here: 125 / 1000 is 1/8, but 100 / 400 makes A 640 / 4 = 160.
  font.SetSize(125, 100);
  EXPECT_EQ(font.GetCharWidth('A'), 160);
}

TEST_F(FontMetricsTest, ScalesABitmapByResolutionAndRatioOnly) {
  FontMetrics font = Make({.resolution = 200, .height = 24});
  font.UseDeviceResolution();
  font.SetRatios(256, 512);
  font.SetSize(-5, 0);
  // The 24 dots grow by 300 / 200 to 36 and by the ratio 512 / 256 to 72; the requested 5 has no
  // effect.
  EXPECT_EQ(font.GetLogFontAndTextMetrics().log_font.lfHeight, 72);
  EXPECT_EQ(font.GetCharWidth('x'), 15);
  EXPECT_EQ(font.GetVerticalScale(), 2);

  // Once scalable, the font follows the request: 108 / 36 = 3. With no width given, the ratios
  // keep the horizontal scale at half of that; a width of 60 sets it to 60 / 15 = 4.
  font.SetScalable();
  font.SetSize(108, 0);
  EXPECT_EQ(font.GetVerticalScale(), 3);
  EXPECT_EQ(font.GetHorizontalScale(), 1.5F);
  font.SetSize(108, 60);
  EXPECT_EQ(font.GetHorizontalScale(), 4);
}

// Outline: 1000 dots high with 750 above the baseline, 400 wide, at most 800. Bitmap: twice its
// 20 by 10 dots.
TEST_F(FontMetricsTest, TheDesignSizeCanBeReadWithoutLeavingTheSizeInUse) {
  FontMetrics outline = MakeOutline();
  FontMetrics bitmap = Magnified(512);
  for (FontMetrics* font : {&outline, &bitmap}) font->SetSize(-100, 0);
  const auto [outline_font, outline_metrics] = outline.GetDesignLogFontAndTextMetrics();
  EXPECT_EQ(std::tuple(outline_font.lfHeight, outline_font.lfWidth, outline_metrics.tmAscent,
                       outline_metrics.tmMaxCharWidth),
            std::tuple(1000, 400, 750, 800));
  EXPECT_EQ(OString(outline_font.lfFaceName), "PFX Plain");
  const auto [bitmap_font, bitmap_metrics] = bitmap.GetDesignLogFontAndTextMetrics();
  EXPECT_EQ(std::tuple(bitmap_font.lfHeight, bitmap_font.lfWidth, bitmap_metrics.tmAscent),
            std::tuple(40, 20, 30));
  EXPECT_EQ(outline.GetLogFontAndTextMetrics().log_font.lfHeight, 125);
  EXPECT_FLOAT_EQ(outline.GetCharHeightInPoints(), 24);
}

TEST_F(FontMetricsTest, TheDesignKeyFollowsAllButTheSizeInUse) {
  // The resolution has to differ from the model's 300, or UseDeviceResolution below would change
  // nothing.
  FontMetrics font = Make({.resolution = 200});
  FontMetrics sized = font;
  sized.SetSize(-50, 0);
  EXPECT_EQ(sized.GetDesignKey(), font.GetDesignKey());

  const std::vector<std::function<void(FontMetrics&)>> changes = {
      [](FontMetrics& f) { f.SetBold(); },
      [](FontMetrics& f) { f.SetItalic(); },
      [](FontMetrics& f) { f.SetScalable(); },
      [](FontMetrics& f) { f.SetVertical(); },
      [](FontMetrics& f) { f.SetCharSet(RUSSIAN_CHARSET); },
      [](FontMetrics& f) { f.SetRatios(512, 256); },
      [](FontMetrics& f) { f.SetScaleFactor(2); },
      [](FontMetrics& f) { f.UseDeviceResolution(); },
      [](FontMetrics& f) { f.SetFaceName("Plain"); },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    FontMetrics changed = font;
    changes[i](changed);
    EXPECT_NE(changed.GetDesignKey(), font.GetDesignKey()) << i;
  }
  for (const PfmBuilder& other : {PfmBuilder{.resolution = 200, .height = 21},
                                  PfmBuilder{.resolution = 200, .capabilities = kCanEmbolden},
                                  PfmBuilder{.resolution = 200, .flags = 0x100}}) {
    EXPECT_NE(Make(other).GetDesignKey(), font.GetDesignKey());
  }
}

TEST_F(FontMetricsTest, FaceNamesStopAtThirtyOneCharacters) {
  FontMetrics font = Make({.face = std::string(25, 'x')});
  font.SetRatios(512, 256, "(Exp.)");
  // The 4 characters of the prefix and 25 of the face leave 2 for the suffix; the @ of a vertical
  // font takes one of them.
  EXPECT_EQ(font.GetFaceName(), "PFX " + std::string(25, 'x') + " (");
  font.SetVertical();
  EXPECT_EQ(font.GetFaceName(), "@PFX " + std::string(25, 'x') + " ");
}

TEST_F(FontMetricsTest, TheStampFollowsTheIdentityButNotTheCharacterSet) {
  const FontMetrics font = Make({});
  // The character set alone leaves the identity as it is, but the suffix that AppendCharsetSuffix
  // adds below changes it.
  EXPECT_TRUE(font.IsSameFont(Make({.charset = RUSSIAN_CHARSET})));
  EXPECT_FALSE(font.IsSameFont(Make({.height = 21})));
  for (const auto change :
       {&FontMetrics::SetBold, &FontMetrics::SetItalic, &FontMetrics::SetVertical,
        &FontMetrics::SetScalable, &FontMetrics::AppendCharsetSuffix}) {
    FontMetrics copy = font;
    (copy.*change)();
    EXPECT_FALSE(copy.IsSameFont(font));
  }
}

TEST_F(FontMetricsTest, KeepsOneOutlineOfAFaceAndPrefersADesignedStyle) {
  const FontMetrics outline = Make({.scalable = true});
  // Names that differ only in case count as two faces.
  EXPECT_EQ(outline.Compare(Make({.face = "plain", .scalable = true})), Preference::Both);
  EXPECT_EQ(outline.Compare(outline), Preference::Existing);
  EXPECT_EQ(outline.Compare(Make({})), Preference::New);

  const FontMetrics designed = Make({.scalable = true, .weight = 700});
  const FontMetrics derived = Make({.scalable = true, .weight = 700, .capabilities = kCanEmbolden});
  // Existing stands for the font asked and New for the argument, so the designed bold, which lacks
  // the emboldening bit, wins both ways.
  EXPECT_EQ(designed.Compare(derived), Preference::Existing);
  EXPECT_EQ(derived.Compare(designed), Preference::New);
}

TEST_F(FontMetricsTest, KeepsOneOfTwoBitmapsOfAboutTheSameHeight) {
  EXPECT_EQ(Magnified(1024).Compare(Magnified(1280)), Preference::Both);
  // These are five and six times 20 dots. The last check keeps the same pair once the limit is
  // off, so the limit on magnification decides here and not the heights alone.
  EXPECT_EQ(Magnified(1280).Compare(Magnified(1536)), Preference::Existing);
  // Of 2 x 20 = 40 dots and an unmagnified 42, the unmagnified font is kept in either order;
  // likewise a natural 20 beats 40 halved.
  EXPECT_EQ(Magnified(512).Compare(Magnified(256, 42)), Preference::New);
  EXPECT_EQ(Magnified(256, 42).Compare(Magnified(512)), Preference::Existing);
  EXPECT_EQ(Magnified(128, 40).Compare(Magnified(256)), Preference::New);

  UsePrinter("[Font]\n~Bitmap.Magnification.Limit=false");
  EXPECT_EQ(Magnified(1280).Compare(Magnified(1536)), Preference::Both);
}

}  // namespace
}  // namespace kestrun
