/*
 * Tests how TrueTypeFontMetrics gets a font's height, widths and character sets, either by
 * measuring through GDI or from the machine's cache in the registry, and how FontInfoDC maps
 * glyphs back to characters and matches character sets. Most cache tests store an entry with
 * StoreCachedArial, add widths or character sets through the key it answers, and only then
 * construct the metrics. GDI failures are armed with FailOnce just before the call that should
 * meet them.
 */
#include "fonts/truetype/TrueTypeFontMetrics.h"

#include <gmock/gmock.h>

#include "fonts/FaceName.h"
#include "fonts/FontBounds.h"
#include "fonts/truetype/FontInfoDC.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/system/ORegistry.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

using TrueTypeFontMetricsTest = StandInTest;
using FontInfoDCTest = StandInTest;

LOGFONTW Request(const char* face_name) { return MakeLogFont(face_name, FW_BOLD, false); }

// The machine's cache of bold Arial's measurements, as an earlier job left it: `height`, an average
// width of 7 and characters from "A" on. Answers the key, for the widths and character sets.
ORegistry StoreCachedArial(LONG height) {
  TEXTMETRICW stored{};
  stored.tmHeight = height;
  stored.tmAveCharWidth = 7;
  stored.tmFirstChar = u'A';
  // In GDI this low bit, when set, means variable pitch, in spite of its name TMPF_FIXED_PITCH.
  stored.tmPitchAndFamily = 1;
  ORegistry key;
  // The 700 is FW_BOLD, the weight that Request asks for; the path has to agree with Request, or
  // the entry would not be found.
  key.SetBasePath("LOCAL:TrueType Metrics/Arial,700,0");
  key.SetBinary("Text Metrics", BytesOf(stored));
  return key;
}

TEST_F(TrueTypeFontMetricsTest, MeasuresAnInstalledFont) {
  const TrueTypeFontMetrics font(Request("DejaVu Sans"));
  EXPECT_NEAR(font.GetTextMetrics().tmHeight, 2400, 1);
  EXPECT_GT(font.GetCharWidth(u'W'), 2 * font.GetCharWidth(u'i'));
  EXPECT_THAT(font.GetCharsets(), IsSupersetOf({ANSI_CHARSET, RUSSIAN_CHARSET}));

  standin::FailOnce("GetCharABCWidthsW");
  // The width has to come out the same although one call for it fails.
  EXPECT_EQ(TrueTypeFontMetrics(Request("DejaVu Sans")).GetCharWidth(u'W'),
            font.GetCharWidth(u'W'));

  const TrueTypeFontMetrics mono(Request("DejaVu Sans Mono"));
  EXPECT_EQ(mono.GetCharWidth(u'W'), mono.GetTextMetrics().tmAveCharWidth);
}

TEST_F(TrueTypeFontMetricsTest, PrefersACompleteEntryOfTheMachinesCache) {
  ORegistry key = StoreCachedArial(99);
  // Widths are 16-bit values, low byte first, from "A" on: 1, 1 is 257 for "A" and 2, 0 is 2 for
  // "B". The odd 3 at the end is half a value, so "C" gets the average of 7, as does the space
  // before "A".
  key.SetBinary("Widths", Bytes{1, 1, 2, 0, 3});
  key.SetBinary("Character Sets", Bytes{161, 0});

  const TrueTypeFontMetrics font(Request("Arial"));
  EXPECT_EQ(font.GetCharWidth(u'A'), 257);
  EXPECT_EQ(font.GetCharWidth(u'C'), 7);
  EXPECT_EQ(font.GetCharWidth(u' '), 7);
  EXPECT_THAT(font.GetCharsets(), ElementsAre(161, 0));

  TrueTypeFontMetrics deferred(Request("Arial"), TrueTypeFontMetrics::Loading::Deferred);
  // Deferred loading leaves the metrics zero until Measure is called.
  EXPECT_EQ(deferred.GetTextMetrics().tmHeight, 0);
  ASSERT_TRUE(deferred.Measure());
  ASSERT_TRUE(deferred.LoadCached());
  // Here the index counts from the first character, so 1 is "B" and 2 is past the complete widths.
  EXPECT_EQ(deferred.GetWidthAt(1), 2);
  EXPECT_EQ(deferred.GetWidthAt(2), 7);

  // A record cut short is no measurement.
  const Bytes whole = StoreCachedArial(99).GetWholeBinary("Text Metrics").value_or(Bytes());
  // TEXTMETRICW takes 60 bytes, with tmCharSet at offset 56. The cut record still holds the height
  // of 99, yet the font is measured afresh.
  key.SetBinary("Text Metrics", ByteView(whole).first(56));
  EXPECT_NEAR(TrueTypeFontMetrics(Request("Arial")).GetTextMetrics().tmHeight, 2400, 1);
}

// Each character from "A" to U+041F is as wide as its code.
Bytes WidthsOfTheirCodes() {
  Bytes widths;
  // The table has to begin at the stored tmFirstChar, and holds 0x420 - 0x41 = 991 widths.
  for (uint16_t character = u'A'; character < 0x420; ++character) {
    AppendBytes(widths, BytesOf(character));
  }
  return widths;
}

TEST_F(TrueTypeFontMetricsTest, GivesABytesCharacterItsWidthInEachCodePage) {
  ORegistry key = StoreCachedArial(99);
  key.SetBinary("Widths", WidthsOfTheirCodes());
  TrueTypeFontMetrics font(Request("Arial"));
  const auto width_of = [&](uint32_t code_page, uint8_t byte) {
    return font.GetByteWidths(code_page)->at(byte - TrueTypeFontMetrics::kFirstByte);
  };
  EXPECT_EQ(font.GetByteWidths(1252)->size(), 224U);
  EXPECT_EQ(width_of(1252, 0xC0), 0xC0);   // À
  EXPECT_EQ(width_of(1251, 0xC0), 0x410);  // А
  EXPECT_EQ(width_of(1252, 0x80), 7);      // €, past the widths
  EXPECT_EQ(width_of(1252, ' '), 7);       // before them
  EXPECT_EQ(width_of(932, 'B'), 'B');
  EXPECT_EQ(width_of(932, 0x81), 7);  // a lead byte
  EXPECT_EQ(font.GetByteWidths(1252), font.GetByteWidths(1252));

  // Loading again must also renew the byte widths already handed out for 1252: with a single width
  // left, 0xC0 falls from 192 to the average of 7.
  key.SetBinary("Widths", Bytes{9, 0});
  ASSERT_TRUE(font.LoadCached());
  EXPECT_EQ(width_of(1252, 'A'), 9);
  EXPECT_EQ(width_of(1252, 0xC0), 7);
}

TEST_F(TrueTypeFontMetricsTest, RefusesMoreCachedCharacterSetsThanAFontCanHave) {
  OEventLog log("Fonts", "Mask");
  const DamagedDataLogScope scope(&log);
  ORegistry key = StoreCachedArial(0);
  key.SetBinary("Widths", Bytes{1, 1});
  for (const size_t count : {kMaxTrueTypeCharsets, kMaxTrueTypeCharsets + 1}) {
    key.SetBinary("Character Sets", Bytes(count, 204));
    const TrueTypeFontMetrics font(Request("Arial"));
    // A list at the limit is kept whole, and one entry more empties it. The widths of the same
    // cache entry stay in use either way.
    EXPECT_EQ(font.GetCharsets().size(), count > kMaxTrueTypeCharsets ? 0 : count);
    EXPECT_EQ(font.GetCharWidth(u'A'), 257);
  }
  // Both rounds together log a single event.
  ASSERT_EQ(standin::LoggedEvents().size(), 1U);
  EXPECT_EQ(standin::LoggedEvents()[0].type, EVENTLOG_ERROR_TYPE);
}

TEST_F(TrueTypeFontMetricsTest, GivesEverythingBackWhenGdiFails) {
  for (const char* function : {"CreateFontIndirectW", "GetTextMetricsW"}) {
    standin::FailOnce(function);
    EXPECT_EQ(TrueTypeFontMetrics(Request("Arial")).GetTextMetrics().tmHeight, 0) << function;
  }
  // Without this device context the font still gets its measurements, unlike with the two failures
  // above.
  standin::FailOnce("CreateCompatibleDC");
  EXPECT_GT(TrueTypeFontMetrics(Request("Arial")).GetTextMetrics().tmHeight, 0);
}

TEST_F(FontInfoDCTest, TurnsTheGlyphsOfTheSelectedFontBackIntoCharacters) {
  FontInfoDC info;
  // No font is selected yet, so no glyph has a character.
  EXPECT_EQ(info.GlyphIndexToChar(36), CmapFormat4::kNoCharacter);
  ASSERT_TRUE(info.SelectFont(Request("DejaVu Sans")));

  const WideView text = u"AzéЯ";
  WideString glyphs(text.size(), 0);
  GCP_RESULTSW results{};
  results.lStructSize = sizeof results;
  results.lpGlyphs = glyphs.data();
  results.nGlyphs = glyphs.size();
  // The call uses the object's own device context, where the font is selected, so the glyph
  // indices belong to that font.
  ASSERT_NE(GetCharacterPlacementW(info.EnsureDC(), text.data(), text.size(), 0, &results, 0), 0u);
  // The buffer is converted in place, from glyph indices to characters.
  for (WCHAR& glyph : glyphs) glyph = info.GlyphIndexToChar(glyph);
  EXPECT_EQ(glyphs, text);
}

TEST_F(FontInfoDCTest, MatchesCharacterSetsByWeight) {
  FontInfoDC info;
  EXPECT_EQ(info.GetMatchingCharset(Request("Arial")), ANSI_CHARSET);
  EXPECT_EQ(info.GetMatchingCharset(MakeLogFont("Arial", 500, false)), DEFAULT_CHARSET);
}

}  // namespace
}  // namespace kestrun
