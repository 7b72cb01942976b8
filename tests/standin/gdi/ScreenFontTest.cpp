/*
 * Checks screen fonts from two sides: through GDI calls on a memory context, for metrics, tables,
 * enumeration and placement, and through ScreenFont and GlyphString directly, for the pixels that
 * EngTextOut paints. Select keeps one font in the fixture's context at a time, and Measure builds
 * on it. Drawn needs no context and starts its text at 100,100 on a white page.
 */
#include "standin/gdi/fonts/ScreenFont.h"

#include <gmock/gmock.h>

#include "platform/Ddi.h"
#include "standin/gdi/Rectangles.h"
#include "standin/gdi/engine/Brush.h"
#include "standin/gdi/engine/GlyphString.h"
#include "standin/gdi/fonts/VisualOrder.h"
#include "tests/standin/support/Pictures.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using namespace standin;
using ::testing::Contains;
using ::testing::ElementsAre;

class ScreenFonts : public StandInTest {
 protected:
  // The context goes first, so the font is no longer selected anywhere when it is deleted.
  ~ScreenFonts() override {
    DeleteDC(dc_);
    DeleteObject(font_);
  }

  // The new font is selected before the old one is deleted, because GDI does not delete a font
  // that a context still holds.
  void Select(const LOGFONTW& request) {
    const HFONT next = CreateFontIndirectW(&request);
    EXPECT_NE(SelectObject(dc_, next), nullptr);
    DeleteObject(std::exchange(font_, next));
  }

  TEXTMETRICW Measure(const LOGFONTW& request) {
    Select(request);
    TEXTMETRICW metrics{};
    EXPECT_TRUE(GetTextMetricsW(dc_, &metrics));
    return metrics;
  }

  static Bitmap Drawn(const LOGFONTW& request, std::u16string_view text, RECTL* opaque = nullptr) {
    Bitmap page = WhiteBitmap(200, 200);
    const auto font = ScreenFont::Realize(request);
    GlyphString string;
    EXPECT_TRUE(string.Layout(*font, {100, 100}, text));
    // With an opaque rectangle the colours swap, giving white text on black; without one the text
    // is black.
    Brush fore(opaque ? 1 : 0), back(0);
    EXPECT_TRUE(EngTextOut(&page, &string, font.get(), nullptr, nullptr, opaque, &fore, &back,
                           nullptr, R2_COPYPEN));
    return page;
  }

  HDC dc_ = CreateCompatibleDC(nullptr);
  HFONT font_ = nullptr;
};

TEST_F(ScreenFonts, ANegativeHeightIsTheEmAndAPositiveOneTheCell) {
  LOGFONTW request = MakeLogFont(u"dejavu sans mono", 2048);
  // A size of 2048 comes back as the height without internal leading, which is the em. The size of
  // -2400 further down comes back as the whole tmHeight, the cell.
  const TEXTMETRICW mono = Measure(request);
  EXPECT_EQ(mono.tmHeight - mono.tmInternalLeading, 2048);
  EXPECT_EQ(mono.tmPitchAndFamily, FF_MODERN | TMPF_VECTOR | TMPF_TRUETYPE);
  ABC widths[2];
  ASSERT_TRUE(GetCharABCWidthsW(dc_, u'i', u'j', widths));
  // In a fixed-pitch face the advance of j equals the average width. abcB is unsigned, so it is
  // cast before the possibly negative bearings are added.
  EXPECT_EQ(widths[1].abcA + static_cast<int>(widths[1].abcB) + widths[1].abcC,
            mono.tmAveCharWidth);

  request = MakeLogFont(u"No Such Face", -2400);
  request.lfWidth = 500;
  request.lfWeight = FW_BOLD;
  const TEXTMETRICW sans = Measure(request);
  EXPECT_NEAR(sans.tmHeight, 2400, 1);
  EXPECT_EQ(sans.tmAveCharWidth, 500);
  EXPECT_EQ(sans.tmWeight, FW_BOLD);
  // Despite its name, TMPF_FIXED_PITCH is set for fonts of variable pitch, which is why the first
  // face must lack it.
  EXPECT_TRUE(sans.tmPitchAndFamily & TMPF_FIXED_PITCH);
}

TEST_F(ScreenFonts, HandlesAreCheckedBeforeUse) {
  TEXTMETRICW metrics;
  // The address of a local variable stands in for a handle that was never given out.
  EXPECT_FALSE(GetTextMetricsW(reinterpret_cast<HDC>(&metrics), &metrics));
  EXPECT_EQ(SelectObject(dc_, &metrics), nullptr);
  EXPECT_FALSE(DeleteObject(&metrics));
}

TEST_F(ScreenFonts, TablesAreReadBigEndianAndNotBeyondTheirEnd) {
  constexpr DWORD kHead = 0x64616568;
  uint8_t magic[4];
  // A null buffer asks for the table's size. Four bytes from offset 52 would end at 56, beyond
  // these 54, so that read fails as a whole.
  EXPECT_EQ(GetFontData(dc_, kHead, 0, nullptr, 0), 54u);
  EXPECT_EQ(GetFontData(dc_, kHead, 12, magic, 4), 4u);
  EXPECT_THAT(magic, ElementsAre(0x5F, 0x0F, 0x3C, 0xF5));
  EXPECT_EQ(GetFontData(dc_, kHead, 52, magic, 4), GDI_ERROR);
  EXPECT_EQ(GetFontData(dc_, 0x21212121, 0, magic, 4), GDI_ERROR);
}

TEST_F(ScreenFonts, EnumerationReportsEachCharacterSetUntilItIsStopped) {
  struct Seen {
    std::vector<BYTE> charsets;
    int answer;
  };
  const auto enumerate = [this](std::u16string_view face, int answer) {
    LOGFONTW request = MakeLogFont(face, 0);
    Seen seen{{}, answer};
    // The callback must convert to a plain function pointer and so captures nothing; its state
    // travels through the LPARAM. An answer of 0 stops the enumeration after the first character
    // set.
    const auto note = [](const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM context) {
      reinterpret_cast<Seen*>(context)->charsets.push_back(font->lfCharSet);
      return reinterpret_cast<Seen*>(context)->answer;
    };
    EnumFontFamiliesExW(dc_, &request, note, reinterpret_cast<LPARAM>(&seen), 0);
    return seen.charsets;
  };
  EXPECT_THAT(enumerate(u"Arial", 1), Contains(RUSSIAN_CHARSET).Times(4));
  EXPECT_THAT(enumerate(u"Arial", 0), ElementsAre(ANSI_CHARSET));
  EXPECT_THAT(enumerate(u"No Such Face", 1), ElementsAre());
}

TEST(VisualOrder, RightToLeftRunsAreReversedButNotTheirNumbers) {
  EXPECT_EQ(ToVisualOrder(u"ab (12) c"), u"ab (12) c");
  EXPECT_EQ(ToVisualOrder(u"a \u05D0\u05D1 \u05D2 b"), u"a \u05D2 \u05D1\u05D0 b");
  // The two letters change places, but the digits of 1.25 keep their order.
  EXPECT_EQ(ToVisualOrder(u"\u05D0 1.25 \u05D1"), u"\u05D1 1.25 \u05D0");
  // U+202B makes the whole run right to left. The brackets change places and are mirrored, so they
  // still enclose the letter, while ab keeps its order.
  EXPECT_EQ(ToVisualOrder(u"\u202Bab (\u05D0)!\u202C"), u"\u202C!(\u05D0) ab\u202B");
}

TEST_F(ScreenFonts, PlacementGivesGlyphsInVisualOrderAndNoWidthToMarks) {
  const LOGFONTW request = MakeLogFont(u"Times New Roman", 50);
  Select(request);
  WCHAR glyphs[4];
  int advances[4];
  GCP_RESULTSW results{sizeof results, nullptr, nullptr, advances, nullptr, nullptr, glyphs, 4, 0};
  ASSERT_NE(GetCharacterPlacementW(dc_, u"\u202B\u05D0\u05D1\u202C", 4, 0, &results, GCP_REORDER),
            0u);
  // The first and last characters are the embedding marks. Between them the second letter comes
  // first, as it stands leftmost.
  EXPECT_THAT(advances, ElementsAre(0, testing::Gt(0), testing::Gt(0), 0));
  EXPECT_NE(glyphs[1], 0);
  EXPECT_EQ(glyphs[1], ScreenFont::Realize(request)->GlyphHandle(u'\u05D1'));
}

TEST_F(ScreenFonts, AGlyphSetHasACodePagesCharactersInAscendingRuns) {
  FD_GLYPHSET* set = EngComputeGlyphSet(1252, 0, 256);
  ASSERT_NE(set, nullptr);
  const std::span runs(&set->awcrun[0], set->cRuns);
  EXPECT_EQ(set->cGlyphsSupported, 256u);
  // The first run ends after 128 characters because code 0x80 is the euro sign, far from 0x7F in
  // Unicode. The highest character of the page is U+2122.
  EXPECT_EQ(runs.front().cGlyphs, 128);
  EXPECT_EQ(runs.back().wcLow, u'\u2122');
  GlobalFree(set);

  set = EngComputeGlyphSet(2, 0, 256);
  EXPECT_NE(set, nullptr);
  GlobalFree(set);
  EXPECT_EQ(EngComputeGlyphSet(12345, 0, 256), nullptr);
}

// DejaVu Sans has 2048 units to the em; its H is 1493 high, and spans 201 to 1339 of its 1540.
TEST_F(ScreenFonts, GlyphsStandOnTheBaselineAndTurnWithIt) {
  LOGFONTW request = MakeLogFont(u"DejaVu Sans", 40);
  const Bitmap upright = Drawn(request, u"HH");
  // At 40 / 2048 an H is 29 pixels high and starts 4 in, so the first covers rows 71 to 99 from
  // column 104. The second starts 30 further on and ends 26 after that, at 156.
  EXPECT_EQ(BlackBounds(upright), "104,71,156,100");

  RECTL whole = Bounds(upright);
  // White letters on a black page leave exactly the pixels that the upright text did not cover.
  EXPECT_EQ(CountBlack(Drawn(request, u"HH", &whole)), 200 * 200 - CountBlack(upright));

  request.lfEscapement = 900;
  // After a quarter turn the run of 4 to 56 pixels goes upward from 100, giving rows 44 to 96.
  EXPECT_EQ(BlackBounds(Drawn(request, u"HH")), "71,44,100,96");
  XFORML matrix;
  XFORMOBJ_iGetXform(FONTOBJ_pxoGetXform(ScreenFont::Realize(request).get()), &matrix);
  EXPECT_THAT((std::array{matrix.eM11, matrix.eM12, matrix.eM21, matrix.eM22}),
              ElementsAre(0, -40 / 2048.f, 40 / 2048.f, 0));
}

TEST_F(ScreenFonts, ALongStringIsDrawnThroughAllItsBatches) {
  const LOGFONTW request = MakeLogFont(u"DejaVu Sans", 3);
  // The blanks fill one batch and begin the next, so the block, the only visible character, is
  // missing if drawing stops after the first. The tiny size keeps it on the page.
  const std::u16string blanks(GlyphString::kBatchSize + 1, u' ');
  EXPECT_GT(CountBlack(Drawn(request, blanks + u"\u2588")), 0u);
}

}  // namespace
}  // namespace kestrun
