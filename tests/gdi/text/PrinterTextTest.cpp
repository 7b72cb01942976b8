/*
 * Checks how strings become records in the printer's own fonts: their place and rotation, size,
 * encoding, clipping, colour and markup. The later tests print screen fonts, aliases, and
 * downloaded and optional fonts by way of printer fonts. Most select a font, print at kStart and
 * compare the records, while MakeString() builds a TextOutString directly where its text, advances
 * or room matter. Substitutions, aliases and added fonts are stored after the sample is installed
 * and before the font is selected.
 */
#include "gdi/text/TextOutString.h"

#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "standin/kernel/Failures.h"
#include "standin/spooler/SampleDataFonts.h"
#include "tests/fonts/support/InstalledFonts.h"
#include "tests/gdi/text/TextOutTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

constexpr const WCHAR* kScalableFont = u"Sample Scalable";
// 20 points at 203 dots an inch: 20 * 203 / 72 = 56.4.
constexpr LONG kTwentyPoints = 56;

class PrinterFontText : public TextOutTest {
 protected:
  // A string as GDI would pass it in the selected font.
  TextOutString MakeString(std::u16string_view text, bool glyph_indices = false) {
    // The glyphs and the font reference are members so that they outlive the string made from
    // them. The next call reuses both, so finish with one string before making another.
    standin::Font& font = *Dc().SelectedFont();
    EXPECT_TRUE(glyphs_.Layout(font, kStart, text, glyph_indices));
    return {Pdev(), font_.emplace(&font), StrObjRef(&glyphs_)};
  }

  standin::GlyphString glyphs_;
  std::optional<FontObjRef> font_;
};

TEST_F(PrinterFontText, OnlyTheFirstTextOfAFontReadsTheRegistry) {
  for (const WCHAR* face : {kBitmapFont, kScalableFont, u"Sample-Code 39"}) {
    UseFont(face, 20);
    Print(u"A");
    // From here on a read of the registry would fail and leave its function's name behind. The
    // name stays empty because the second string uses what the first one looked up.
    standin::FailAlways("RegOpenKeyExW");
    standin::FailAlways("RegQueryValueExW");
    Print(u"B");
    EXPECT_EQ(standin::LastFailedFunction(), "");
    standin::StopFailing();
  }
}

TEST_F(PrinterFontText, ABitmapFontTurnsAboutTheStartOfItsBaseline) {
  for (const LONG escapement : {0, 900, 1800, 2700}) {
    UseFont(kBitmapFont, 20, escapement);
    Print(u"A\t\u00E9");
  }
  // The record's corner lies 4 dots, about 2 hundredths of an inch, below the baseline. Below is
  // down, right, up and left in turn, so the rows are 500, 502, 504, 502 and the columns 50, 52,
  // 50, 48. Rows count from the lower edge. The tab prints as a space.
  EXPECT_EQ(Printed(), (Lines{"121100005000050A <E9>", "421100005020052A <E9>",
                              "321100005040050A <E9>", "221100005020048A <E9>"}));
}

TEST_F(PrinterFontText, AnEscapeTurnsBitmapFontsThatGdiDrawsUnrotated) {
  EXPECT_EQ(Escape(11016, uint16_t{5}), 1);
  UseFont(kBitmapFont, 20);
  Print(u"A");  // about the top of its cell, (100, 184)
  UseFont(kBitmapFont, 20, 1800);
  Print(u"B");
  UseFont(kScalableFont, kTwentyPoints);
  Print(u"C");
  // Turned about y = 184, A starts 1218 - 184 = 1034 dots above the lower edge, about 510
  // hundredths of an inch. Its 20 dots of height now reach right to x = 120, about 60 hundredths.
  // B was rotated by GDI already and C is scalable, so the escape leaves both alone.
  EXPECT_EQ(Printed(), (Lines{"421100005100060A", "321100005040050B", "1911S0005020050P020P020C"}));
}

TEST_F(PrinterFontText, AScalableFontTakesItsPointsFromTheTransformAndItsEncodingFromTheText) {
  LOGFONTW wide = standin::MakeLogFont(kScalableFont, kTwentyPoints);
  wide.lfWidth = 54;  // twice its own
  UseFont(wide);
  Print(u"\u00E9");
  Print(u"\u0414\u0430");
  // P020P040 is 20 points high and 40 wide. The accented letter is E9 in Windows-1252, and the
  // Cyrillic pair is C4 E0 in Windows-1251, so the symbol set is changed between the two strings.
  EXPECT_THAT(EndDocument(), HasSubstr("ySW1\nA2\n1911S0005020050P020P040<E9>\n"
                                       "ySWR\n1911S0005020050P020P040<C4><E0>\n"));
}

TEST_F(PrinterFontText, AFontWithoutAnEncodingPrintsItsBytes) {
  UseSample("Sample DPL 203", "[FontGroup:Bitmap]\nEncoding.Class=Unknown");
  UseFont(kBitmapFont, 20);
  Print(u"A\u00E9");
  EXPECT_EQ(Printed(), Lines{AtStart("A<E9>")});
}

TEST_F(PrinterFontText, AFontIsNamedAfterItsMakersPrefixInTheEncodingOfItsEntry) {
  // Both files spell the same prefix, U+00DC: the first in UTF-8, announced by its byte order
  // mark, the second as one ANSI byte.
  for (const char* manufacturer :
       {"\xEF\xBB\xBF[Sample]\nFonts.Prefix=\xC3\x9C\n", "[Sample]\nFonts.Prefix=\xDC\n"}) {
    // The context and JobDevmode() still belong to the previous row's sample.
    CloseDc();
    UseSample("Sample DPL 203", {}, {{"Manufacturer.d", manufacturer}});
    UseFont(u"\u00DC Font 2", 20);
    Print(u"HELLO");
    EXPECT_EQ(Printed(), Lines{AtStart("HELLO")}) << manufacturer;
  }
}

// A prefix that the ANSI code page lacks makes the model's names UTF-8, and the default font that
// an application is told of is still one of the printer's own.
TEST_F(PrinterFontText, TheDefaultFontThatAnApplicationIsToldOfIsOffered) {
  UseSample("Sample DPL 203", {},
            {{"Manufacturer.d", "\xEF\xBB\xBF[Sample]\nFonts.Prefix=\xE3\x81\x82\n"}});
  // Called without a buffer, the escape answers the size that it needs.
  Bytes maker(Dc().Escape(11024));
  ASSERT_EQ(Dc().Escape(11024, {}, maker), 94);
  EXPECT_EQ(TextOf(AsText(ByteSpan(maker).subspan(78))), "\xE3\x81\x82");
  Bytes capabilities(Dc().Escape(11002));
  ASSERT_EQ(Dc().Escape(11002, {}, capabilities), 2372);
  const std::string_view name = TextOf(AsText(ByteSpan(capabilities).subspan(2264 + 4, 32)));
  EXPECT_EQ(name, "\xE3\x81\x82 Scalable");
  // Selecting the font by the very name that was reported shows that the name leads back to a
  // printer font.
  UseFont(Utf8ToWide(name).c_str(), kTwentyPoints);
  Print(u"AB");
  EXPECT_EQ(Printed(), Lines{"1911S0005020050P020P020AB"});
}

TEST_F(PrinterFontText, CharactersThatCrossTheEdgeOrTheClipAreLeftOut) {
  UseFont(kBitmapFont, 20);
  Print(u"ABCD", {780, 200});
  Print(u"ABCD", {-15, 200});
  Print(u"ABCD", kStart, {.clip = RECTL{112, 150, 136, 250}});
  // At 780 there are 32 dots left of 812, room for two characters of 12. From -15, A and B begin
  // off the page and C is the first whole one, at 9. The clip from 112 to 136 is exactly B and C.
  EXPECT_EQ(Printed(), (Lines{"121100005000385AB", "121100005000005CD", "121100005000056BC"}));
}

TEST_F(PrinterFontText, AStringLongerThanOneBatchOfGlyphsIsClippedAtTheRightCharacter) {
  UseFont(u"Sample Font 0", 10);  // 6 x 10 dots, 2 below the baseline
  Print(std::u16string(150, u'x'), {0, 200});
  // The string is 900 dots long, and 135 characters of 6 dots fit on the page.
  EXPECT_EQ(Printed(), Lines{"101100005010000" + std::string(811 / 6, 'x')});
}

TEST_F(PrinterFontText, AnInvisibleStringFailsAndDropsTheQueuedModifiers) {
  UseFont(kBitmapFont, 20);
  Pdev().AddTextOutModifier({});
  // The clip lies within the first character, from 100 to 112, so no whole one is visible. The
  // modifier queued for this string must go with it, or the next string would get it.
  EXPECT_FALSE(Dc().TextOut(kStart, u"A", {.clip = RECTL{103, 150, 110, 250}}));
  EXPECT_FALSE(Pdev().TakeTextOutModifier());
}

TEST_F(PrinterFontText, TheApplicationCanKeepTextWholeOrSilenceIt) {
  UseFont(kBitmapFont, 20);
  Escape(11021, uint32_t{0x10});
  Print(u"ABCD", {780, 200});
  Escape(11021, uint32_t{0x01});
  Print(u"EFGH");
  // An escape in the text is heard even now: 11021 with no flags.
  Print(u" \u007F00000D2B00000000");
  // The sequence above holds 0D2B, which is 0x2B0D or 11021 with its low byte first, and then four
  // zero bytes for the flags. IJ therefore prints again.
  Print(u"IJ");
  EXPECT_EQ(Printed(), (Lines{"121100005000385ABCD", AtStart("IJ")}));
}

TEST_F(PrinterFontText, AMarkerStandsForItselfUntilItIsInForceAndThenPreventsClipping) {
  UseFont(kBitmapFont, 20);
  Print(u"\u00B6\u00B6CD", {780, 200});
  Escape(11022, uint32_t{2});
  Print(u"\u00B6\u00B6CD", {780, 200});
  // At first the two markers are plain characters, and C and D fall off the edge. In force, the
  // pair prints as one marker and the string stays whole, although its three characters end at 780
  // + 36 = 816.
  EXPECT_EQ(Printed(), (Lines{"121100005000385<B6><B6>", "121100005000385<B6>CD"}));
}

// Markup that never ends is ordinary text, in which a doubled marker prints once.
TEST_F(PrinterFontText, MarkupThatNeverEndsIsOrdinaryText) {
  UseFont(kBitmapFont, 20);
  Escape(11022, uint32_t{1});
  Print(u"x\u007F[Clock:a\u007F\u007Fb");
  EXPECT_EQ(Printed(), Lines{AtStart("x<7F>[Clock:a<7F>b")});
}

TEST_F(PrinterFontText, ALoneSpaceMakesAFieldOnlyForALabelApplication) {
  UseFont(kBitmapFont, 20);
  Print(u" ");
  // This escape makes the application a label application; the space printed before it left no
  // record.
  Dc().Escape(11000);
  Print(u" ");
  EXPECT_EQ(Printed(), Lines{AtStart(" ")});
}

TEST_F(PrinterFontText, TextIsWhiteOnlyOnABlackBackground) {
  UseFont(kBitmapFont, 20);
  Dc().SetColor(0xFFFFFF);
  Print(u"A");
  Dc().SetBackgroundColor(0);
  Print(u"B");
  // A2 precedes normal text and A1 white text. White on a white background is printed as if it
  // were black.
  EXPECT_THAT(EndDocument(), HasSubstr("A2\n" + AtStart("A\nA1\n") + AtStart("B\n")));
}

TEST_F(PrinterFontText, AmongSpotColorsTheFirstIsWhite) {
  // 2 is DMCOLOR_COLOR. White text now gets A1 without a black background.
  JobDevmode()->dmColor = 2;
  UseFont(kBitmapFont, 20);
  Print(u"A");
  Dc().SetColor(0xFFFFFF);
  Print(u"B");
  EXPECT_THAT(EndDocument(), HasSubstr("A2\n" + AtStart("A\nA1\n") + AtStart("B\n")));
}

TEST_F(PrinterFontText, DataFontsGetTheTextUnclippedUnlessTheyHaveBeenDeleted) {
  UseFont(u"Sample-Code 39", 100);
  Print(u"0123456789", {203, 200}, {.clip = RECTL{203, 0, 210, 300}});
  // The clip is 7 dots wide, yet all ten digits are sent, since a bar code that lost some would
  // say something else.
  EXPECT_THAT(Printed(), ElementsAre(MatchesRegex("1[aA].{9}01000123456789")));

  CloseDc();
  UseFont(u"Sample-Code 39", 100);
  // Removed after the font was selected, so the driver finds it gone only when it prints, and the
  // call fails.
  standin::RemoveSampleDataFonts(kPrinterName);
  EXPECT_FALSE(Dc().TextOut(kStart, u"12"));
}

TEST_F(PrinterFontText, ASubstitutedScreenFontIsPrintedAtTheScalesOfTheSubstitution) {
  Model();
  // Scales are 16.16 fixed point, so 0x8000 is one half and 20 points print 10 wide.
  StoreSubstitution("Arial", kScalableFont).SetDword("Scale X", 0x8000);
  StoreSubstitution("Courier New", kBitmapFont);
  UseFont(u"Arial", kTwentyPoints);
  Print(u"Ab");
  const standin::Font& arial = *Dc().SelectedFont();
  const auto glyph = [&](WCHAR c) {
    return static_cast<WCHAR>(Dc().SelectedFont()->GlyphHandle(c));
  };
  // Glyph indices must be turned back into the characters C and d before a printer font can print
  // them. U+F045 below is E in the private range of symbol fonts.
  Print(std::u16string{glyph(u'C'), glyph(u'd')}, kStart, {.glyph_indices = true});
  Print(u"\uF045");
  // GDI still sees a screen font; the driver makes the substitution. This is checked before the
  // next UseFont(), because arial refers to the font selected now.
  ASSERT_EQ(arial.flFontType & FO_TYPE_DEVICE, 0U);
  UseFont(u"Courier New", 20);
  Print(u"F");
  EXPECT_EQ(CountInk(), 0);
  EXPECT_THAT(Printed(),
              ElementsAre("1911S0005020050P020P010Ab", "1911S0005020050P020P010Cd",
                          "1911S0005020050P020P010E", MatchesRegex("12110000(499|500)0050F")));
}

// GDI lays an alias out at its nominal width in every style of its target, and the printer font
// stretches that width by the alias's own horizontal scale. "A" is 0.56 em wide: 31 dots at
// 20 points (56 dots), 16 at half width and 47 at one and a half. 20 points printed at half width
// are 10 points wide, at a quarter 5 and at one and a half 30.
TEST_F(PrinterFontText, AnAliasPrintsAtTheWidthThatGdiLaidItOutInEveryStyle) {
  struct Row {
    DWORD nominal_width;
    DWORD scale_x;
    int laid_out;  // dots, of "AAAA"
    const char* printed;
  };
  // The laid-out width follows the nominal width alone, as the third row shows with 124. The
  // printed width takes both factors: half of a half is 5 of 20 points.
  const Row rows[] = {
      {0x10000, 0x10000, 124, "1911S0005020050P020P020AAAA"},
      {0x8000, 0x10000, 64, "1911S0005020050P020P010AAAA"},
      {0x10000, 0x8000, 124, "1911S0005020050P020P010AAAA"},
      {0x8000, 0x8000, 64, "1911S0005020050P020P005AAAA"},
      {0x18000, 0x10000, 188, "1911S0005020050P020P030AAAA"},
  };
  for (const Row& row : rows) {
    CloseDc();
    UseSample();
    PrinterRegistry alias = StoreAlias("Label", kScalableFont);
    alias.SetDword("Nominal Width", row.nominal_width);
    alias.SetDword("Scale X", row.scale_x);
    for (const auto& [weight, italic] : {std::pair{FW_NORMAL, 0}, {FW_BOLD, 0}, {FW_NORMAL, 1}}) {
      LOGFONTW font = standin::MakeLogFont(u"Label", kTwentyPoints);
      font.lfWeight = weight;
      font.lfItalic = static_cast<BYTE>(italic);
      UseFont(font);
      // Unlike a substituted font, an alias is a device font to GDI, so its advances come from the
      // driver.
      ASSERT_NE(Dc().SelectedFont()->flFontType & FO_TYPE_DEVICE, 0U);
      const std::vector<uint16_t> advances = MakeString(u"AAAA").GetGlyphPositions();
      EXPECT_EQ(std::accumulate(advances.begin(), advances.end(), 0), row.laid_out) << weight;
      Print(u"AAAA");
    }
    // One record for each style, all alike: bold and italic change neither the font nor its width.
    EXPECT_EQ(Printed(), Lines(3, row.printed))
        << std::hex << row.nominal_width << ' ' << row.scale_x;
  }
}

TEST_F(PrinterFontText, WithoutAContextToMeasureInTheTextGoesThroughTheApplicationsOrIsDrawn) {
  Model();
  StoreSubstitution("Arial", kScalableFont);
  UseFont(u"Arial", kTwentyPoints);
  standin::FailAlways("CreateCompatibleDC");
  // Hands the application's own device context to the driver, which can print through it when it
  // gets none to measure in.
  Escape(19902, reinterpret_cast<uint64_t>(Dc().handle()));
  Print(u"A");
  EXPECT_EQ(CountInk(), 0);
  EXPECT_THAT(Printed(), ElementsAre(MatchesRegex("1911S00050[12]0050P020P020A")));

  UseFont(u"Arial", kTwentyPoints);
  // CreateCompatibleDC still fails, so the text can now be neither measured nor sent through the
  // application's context. The page bitmap is what remains.
  standin::FailAlways("ExtTextOutW");
  Print(u"A");
  EXPECT_GT(CountInk(), 0);
}

TEST_F(PrinterFontText, TheApplicationsContextPrintsASubstitutionAtItsScaleAsTheDriverDoes) {
  // 20 points twice as high are 40, and the font's width follows its height. Measuring fails for
  // the second string, so that it goes through the application's context; GDI's rounding of its
  // position may move it a dot.
  std::vector<std::string> records;
  for (const bool through_application : {false, true}) {
    Model();
    StoreSubstitution("Arial", kScalableFont).SetDword("Scale Y", 0x20000);
    UseFont(u"Arial", kTwentyPoints);
    // Given in both rounds, so that the failure to measure is the sole difference between them.
    Escape(19902, reinterpret_cast<uint64_t>(Dc().handle()));
    if (through_application) standin::FailAlways("CreateCompatibleDC");
    Print(u"A");
    standin::StopFailing();
    EXPECT_EQ(CountInk(), 0);
    const Lines printed = Printed();
    ASSERT_EQ(printed.size(), 1U);
    records.push_back(printed.front());
    CloseDc();
  }
  for (const std::string& record : records) {
    EXPECT_THAT(record, MatchesRegex("1911S00[0-9]{4}0050P040P040A"));
  }
  // The four digits from position 7 are the row, as in 1911S00 0502 0050. One step there is a
  // hundredth of an inch, about two dots.
  const auto row = [](const std::string& record) { return std::stoi(record.substr(7, 4)); };
  EXPECT_LE(std::abs(row(records[1]) - row(records[0])), 1);
}

TEST_F(PrinterFontText, ADeviceContextNamedInTextIsIgnored) {
  Model();
  StoreSubstitution("Arial", kScalableFont);
  UseFont(kBitmapFont, 20);
  // BE4D is 0x4DBE or 19902 with its low byte first, and the eight bytes after it stand where the
  // handle would. Arial must print as if they had not been sent.
  Print(u" \u007F0000BE4D4141414141414141");  // a value for escape 19902
  UseFont(u"Arial", kTwentyPoints);
  Print(u"A");
  EXPECT_EQ(CountInk(), 0);
  EXPECT_EQ(Printed(), Lines{"1911S0005020050P020P020A"});
}

TEST_F(PrinterFontText, ADownloadedFontServesItsScreenFontAndItsOwnName) {
  Model();
  StoredDownloadedFont stored;
  // The ID takes the place of the resident font's S00 in the record.
  std::strcpy(stored.info.font_id, "S50");
  StoreDownloadedFont(stored);
  Registry().SetBool("Settings:Fonts/Downloaded:: List as Printer Fonts", true);
  for (const WCHAR* face : {u"Arial", u"Arial*"}) {
    UseFont(face, kTwentyPoints);
    Print(u"Ab");
  }
  const std::string record = "1911S5005020050P020P020Ab";
  EXPECT_EQ(Printed(), (Lines{record, record}));

  // Asked for by name, it is used even where it replaces no screen font.
  CloseDc();
  Registry().SetBool("Settings:Fonts/Downloaded:: Enabled", false);
  UseFont(u"Arial*", kTwentyPoints);
  Print(u"Ab");
  EXPECT_EQ(Printed(), Lines{record});
}

TEST_F(PrinterFontText, AnOptionalFontIsFoundByAsMuchOfItsNameAsGdiHolds) {
  Model();
  // The name has 38 characters, but a LOGFONTW holds 31 and a null, so the driver is asked for "An
  // optional font of a rather lo".
  const OString name = "An optional font of a rather long name";
  StoreOptionalFont("Long", name).SetString("Font ID", "S51");
  UseFont(name.GetWideText(), kTwentyPoints);
  Print(u"Ab");
  EXPECT_EQ(Printed(), Lines{"1911S5105020050P020P020Ab"});
}

TEST_F(PrinterFontText, AnOptionalFontOfAFixedSizeTakesItsOwnTableOrItsDoubleByteCodePage) {
  Model();
  // The table is indexed by the byte that the printer gets and holds the character that it stands
  // for, so printing looks it up backwards: the accented letter becomes 2 and A becomes 1.
  EncodingTable table{};
  table['1'] = u'A';
  table['2'] = u'\u00E9';
  for (const auto& [name, code_page] : {std::pair{"Western", 1252}, {"Japanese", 932}}) {
    PrinterRegistry key = StoreOptionalFont(name, name);
    key.SetDword("Type", 2);
    key.SetDword("Base Size", 200);
    key.SetString("Font ID", "123");
    key.SetDword("Code Page", code_page);
    key.SetDword("Source Code Page", code_page);
    key.SetBinary("Encoding Table", BytesOf(table));
  }
  UseFont(u"Western", kTwentyPoints);
  Print(u"\u00E9A");
  UseFont(u"Japanese", kTwentyPoints);
  Print(u"A\u3042");
  // To the printer it is a bitmap font, whose cells end 12 dots below the baseline.
  const std::string head = "191112304960050";
  // Both fonts have the same table, but code page 932 overrides it: A stays A, and U+3042 becomes
  // 82 A0. The 12 dots below the baseline put the row at (1218 - 212) / 203 inches, about 496
  // hundredths.
  EXPECT_EQ(Printed(), (Lines{head + "21", head + "A<82><A0>"}));
}

TEST_F(PrinterFontText, HebrewIsPutInVisualOrderWithAnAdvanceForEachCharacter) {
  UseFont(kBitmapFont, 20);
  EXPECT_EQ(MakeString(u"ab \u05D0\u05D1").GetText(), u"ab \u05D1\u05D0");
  // The markup between the two words keeps its place and its own order; the Hebrew on either side
  // is reversed by itself.
  EXPECT_EQ(MakeString(u"\u05D0\u05D1\u00B6[Clock:Format(\"%d\");]\u05D2\u05D3").GetText(),
            u"\u05D1\u05D0\u00B6[Clock:Format(\"%d\");]\u05D3\u05D2");

  // The embedding marks at both ends are not printed, so two of the four characters remain, with
  // two advances of 12 dots.
  TextOutString shortened = MakeString(u"\u202B\u05D0\u05D1\u202C");
  EXPECT_EQ(shortened.GetText(), u"\u05D1\u05D0");
  EXPECT_EQ(shortened.GetGlyphPositions(), (std::vector<uint16_t>{12, 12}));

  // With this record the whole line reads from right to left, so the Latin word moves to the right
  // end.
  Device().GetApplicationState().reading_order_record = {0, 0, 8, 0, 0, 1, 0, 0};
  EXPECT_EQ(MakeString(u"ab \u05D0\u05D1").GetText(), u"\u05D1\u05D0 ab");
  // When GDI cannot reorder the text, it is printed in the order in which it was given.
  standin::FailAlways("GetCharacterPlacementW");
  EXPECT_EQ(MakeString(u"\u05D0\u05D1").GetText(), u"\u05D0\u05D1");
}

TEST_F(PrinterFontText, TheRoomIsCountedTowardsTheEdgeThatTheTextRunsTo) {
  UseFont(kBitmapFont, 20);
  const TextOutString string = MakeString(u"A");
  // The page is 812 x 1218 dots and the text starts at (100, 200). Running right, up, left and
  // down, it has 712, 200, 100 and 1018 dots before the edge, or 59, 16, 8 and 84 whole
  // characters.
  const int32_t rooms[] = {712 / 12, 200 / 12, 100 / 12, 1018 / 12};
  for (uint32_t quadrant = 0; quadrant < 4; ++quadrant) {
    EXPECT_EQ(string.GetRoomInCharacters(kStart, quadrant, false), rooms[quadrant]);
  }
}

}  // namespace
}  // namespace kestrun
