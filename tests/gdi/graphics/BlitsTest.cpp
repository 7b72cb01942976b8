/*
 * Draws pictures and fills through the driver's blit entry points and compares the page, dot by
 * dot, with what DitherNaively works out or with small pictures written as text. A test first
 * calls Open, which puts the dithering method and its options into the job's devmode and starts a
 * page. It then draws through Stretch, Fill or the context, and reads the surface back. What the
 * driver sends as a field instead of drawing it is found in the records of the ended document.
 * Card and spot colour tests choose their model with UseSample before they call Open.
 */
#include <gmock/gmock.h>

#include "gdi/objects/SurfObjRef.h"
#include "standin/gdi/engine/Brush.h"
#include "standin/gdi/engine/Xlate.h"
#include "tests/gdi/graphics/DitherReference.h"
#include "tests/gdi/support/CardPrinter.h"
#include "tests/gdi/support/DriverTest.h"
#include "tests/standin/support/Pictures.h"

namespace kestrun {
namespace {

using standin::PixelAt;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr size_t kColorAdjustmentOffset = 1036;
constexpr char kTwoInks[] = "[Model]\nColor=true\nColor.Spot=2";

// The reference reads index 2 as a Bayer square of 2 << 2 = 8 dots, and index 7 as the screen 13,
// 19, 28. The other parameters keep their defaults.
ColorAdjustment Method(int16_t method, Flags<ColorOption> options = {}) {
  return {.method = method, .bayer_size_index = 2, .screen_index = 7, .options = options};
}

standin::Image ImageOf(const Picture& picture) {
  return {BitmapOf(picture), standin::Palette::BlackAndWhite()};
}

IndexRows Read(const SURFOBJ& surface, const RECTL& area) {
  IndexRows rows(area.bottom - area.top);
  for (LONG y = area.top; y < area.bottom; ++y) {
    // Right and bottom are exclusive. Only the low byte of a pixel is kept: the whole index on an
    // indexed surface, but just blue on one of 24 bits.
    for (LONG x = area.left; x < area.right; ++x)
      rows[y - area.top].push_back(static_cast<uint8_t>(PixelAt(surface, x, y)));
  }
  return rows;
}

// Labels of one square inch, which are quickly searched.
class Blits : public DriverTest {
 protected:
  standin::PrinterDC& Open(const ColorAdjustment& adjustment, int16_t color = DMCOLOR_MONOCHROME) {
    // The old context is closed before the devmode changes, so that the next page is opened with
    // the new settings and a test can call this in a loop.
    CloseDc();
    JobDevmode()->dmPaperWidth = JobDevmode()->dmPaperLength = 254;
    JobDevmode()->dmColor = color;
    JobDevmode().SetPrivate<ColorAdjustment>(kColorAdjustmentOffset, adjustment);
    return Page();
  }

  bool Stretch(const standin::Image& image, RECTL to, RECTL from, CLIPOBJ* clip = nullptr) {
    // The entry point wants a SURFOBJ that is not const, so it gets a copy of the header. The
    // colours are translated to the palette of the open context, which is why Open must come
    // first.
    SURFOBJ source = image.pixels;
    standin::Xlate xlate(source.iBitmapFormat, image.palette, Dc().device().palette());
    return DrvStretchBlt(Surface(), &source, nullptr, clip, &xlate, nullptr, nullptr, &to, &from,
                         nullptr, COLORONCOLOR);
  }
  bool Fill(RECTL area, ROP4 operation, BRUSHOBJ* brush = nullptr, SURFOBJ* source = nullptr) {
    // One origin serves the source and the brush: a source is read from its top left corner, and a
    // pattern is aligned to the page and not to the area.
    POINTL origin{};
    return DrvBitBlt(Surface(), source, nullptr, nullptr, nullptr, &area, &origin, nullptr, brush,
                     &origin, operation);
  }

  std::string Row(LONG y, size_t length) { return PictureOf(*Surface())[y].substr(0, length); }
  // This ends the document, so whoever wants to draw more must ask for a page again.
  Lines TakeShapes() {
    Lines records = Records(EndDocument());
    std::erase_if(records, [](const std::string& record) { return record[1] != 'X'; });
    return records;
  }
};

TEST_F(Blits, APictureIsDitheredOntoThePageWhicheverWayItIsMirrored) {
  using enum ColorOption;
  // Flags of 0 leave out BMF_TOPDOWN, so the rows of this picture are stored from the bottom up.
  const standin::Image image = NoiseImage({31, 40}, BMF_8BPP, 0);
  const RECTL source = standin::Bounds(image.pixels);
  const struct {
    RECTL target;
    // A target whose edges are swapped toggles the job's own option. Right to left alone is seen
    // as Mirror, while a job with Mirror and Flip on a target swapped both ways shows the picture
    // upright again.
    Flags<ColorOption> job, seen;
  } cases[] = {{{5, 7, 58, 157}, {}, {}},
               {{5, 7, 58, 157}, {Mirror, Flip, Negative}, {Mirror, Flip, Negative}},
               {{58, 7, 5, 157}, {}, Mirror},
               {{5, 157, 58, 7}, Mirror, {Mirror, Flip}},
               {{58, 157, 5, 7}, {Mirror, Flip}, {}}};
  for (const auto& [target, job, seen] : cases) {
    ASSERT_TRUE(Open(Method(4, job)).DrawImage(target, image));
    EXPECT_EQ(Read(*Surface(), {5, 7, 58, 157}),
              DitherNaively({image, source, {53, 150}, Method(4, seen)}));
    // The black reaches the edges of the target and nothing is drawn outside it.
    EXPECT_EQ(BlackBounds(*Surface()), "5,7,58,157");
  }
}

TEST_F(Blits, PageAndClipOnlyChooseWhichDotsOfTheWholePictureAreWritten) {
  using enum ColorOption;
  const standin::Image image = NoiseImage({11, 13}, BMF_24BPP);
  const RECTL source = standin::Bounds(image.pixels);
  // Given the other way round, the picture is mirrored and flipped as a whole before it is cut.
  const struct {
    // Both targets cover the same 70 by 230 dots, of which 5 columns and 10 rows lie off the page
    // at the left and the top.
    RECTL target;
    Flags<ColorOption> seen;
  } placements[] = {{{-5, -10, 65, 220}, {}}, {{65, 220, -5, -10}, {Mirror, Flip}}};
  // Method 2 is left out because in these jobs it is the engine's halftone, which the reference
  // does not model.
  for (const int16_t method : {0, 1, 3, 4}) {
    for (const auto& [target, seen] : placements) {
      const IndexRows whole = DitherNaively({image, source, {70, 230}, Method(method, seen)});
      for (const std::vector<RECTL>& region :
           {std::vector<RECTL>{{13, 9, 41, 99}}, {{0, 0, 9, 50}, {30, 120, 200, 203}}}) {
        Open(Method(method));
        // The blank page is the starting point, so that dots outside the clip are also checked to
        // be untouched.
        IndexRows expected = Read(*Surface(), standin::Bounds(*Surface()));
        for (const RECTL& part : region) {
          for (LONG y = part.top; y < part.bottom; ++y) {
            // The picture ends at column 65 though the second region goes on to 200. Dot (x, y) of
            // the page is dot (x + 5, y + 10) of the whole picture, so page column 64 is its last
            // column, 69.
            for (LONG x = part.left; x < std::min(part.right, 65); ++x)
              expected[y][x] = whole[y + 10][x + 5];
          }
        }
        standin::Clip clip(region);
        ASSERT_TRUE(Stretch(image, target, source, &clip));
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole pages.
        EXPECT_TRUE(Read(*Surface(), standin::Bounds(*Surface())) == expected)
            << method << ", mirrored " << (target.left > target.right);
      }
    }
  }
}

TEST_F(Blits, AClippedOrMirroredBarCodeKeepsItsBars) {
  const standin::Image bars = ImageOf({".#"});
  for (const int16_t method : {0, 2}) {
    Open(Method(method));
    standin::Clip end({{14, 0, 16, 1}});
    standin::Clip start({{0, 1, 12, 2}});
    // Two dots become 16, so the bar covers columns 8 to 15. This clip leaves 14 and 15 of it, the
    // next one 8 to 11. Had the picture been fitted to the clip, the bars would have moved.
    EXPECT_TRUE(Stretch(bars, {0, 0, 16, 1}, {0, 0, 2, 1}, &end));
    EXPECT_TRUE(Stretch(bars, {0, 1, 16, 2}, {0, 0, 2, 1}, &start));
    EXPECT_TRUE(Stretch(bars, {16, 2, 0, 3}, {0, 0, 2, 1}));
    // The source area is twice as wide as the bitmap. Each of its columns still gets 4 dots, so
    // the bar lands on 4 to 7 and nothing is drawn for the columns that do not exist.
    EXPECT_TRUE(Stretch(bars, {0, 3, 16, 4}, {0, 0, 4, 1}));
    EXPECT_EQ(Row(0, 17), "..............##.");
    EXPECT_EQ(Row(1, 17), "........####.....");
    EXPECT_EQ(Row(2, 17), "########.........");
    EXPECT_EQ(Row(3, 17), "....####.........");
    // A picture wholly off the page, or wholly outside its clip as in the next line, is answered
    // with FALSE.
    EXPECT_FALSE(Stretch(bars, {300, 0, 316, 1}, {0, 0, 2, 1}));
    EXPECT_FALSE(Stretch(bars, {0, 9, 16, 10}, {0, 0, 2, 1}, &end));
  }
}

TEST_F(Blits, OfAHugePictureOnlyWhatShowsIsWorkedOut) {
  const standin::Image image = ImageOf({"#.", ".."});
  Open(Method(4));
  // The target is 2,000,000,000 dots wide and high. Its middle lies at -999,999,990 +
  // 1,000,000,000 = 10 across and at 5 down, so the black quarter shows as 10 by 5 dots.
  EXPECT_TRUE(
      Stretch(image, {-999'999'990, -999'999'995, 1'000'000'010, 1'000'000'005}, {0, 0, 2, 2}));
  EXPECT_EQ(BlackBounds(*Surface()), "0,0,10,5");
  // This width is 2^32 - 1, which no longer fits a signed 32-bit number, and the call fails.
  EXPECT_FALSE(Stretch(image, {INT32_MIN, 0, INT32_MAX, 9}, {0, 0, 2, 2}));
}

// Diffusion begins at the bottom left of a picture, which the page may not show.
TEST_F(Blits, OnlyWhatShowsOfAPictureOfVeryManyDotsIsDiffused) {
  // The picture is one even grey, so only the place where diffusion starts can make two results
  // differ.
  const standin::Image grey{standin::Bitmap({1, 1}, BMF_8BPP), standin::Palette({0x5A5A5A})};
  const auto dots_shown = [&](RECTL target) {
    Open(Method(4));
    EXPECT_TRUE(Stretch(grey, target, {0, 0, 1, 1}));
    return Read(*Surface(), standin::Bounds(*Surface()));
  };
  // Too wide to be worked whole at all.
  const IndexRows worked_where_shown = dots_shown({0, 0, 10923, 32767});
  // 1024 by 32767 are 33,553,408 dots, and the errors still climb from the true bottom row. One
  // column more makes 33,586,175, and the result is that of a picture worked only where it shows.
  EXPECT_FALSE(dots_shown({0, 0, 1024, 32767}) == worked_where_shown);
  EXPECT_TRUE(dots_shown({0, 0, 1025, 32767}) == worked_where_shown);
}

TEST_F(Blits, TheUsualMethodIsTheEnginesHalftoneWithoutTheJobsAdjustment) {
  const standin::Image grey{standin::Bitmap({1, 1}, BMF_8BPP), standin::Palette({0x404040})};
  EXPECT_TRUE(Open(Method(2, ColorOption::Negative)).DrawImage({0, 0, 80, 80}, grey));
  // A level of 0x40 leaves about three quarters of the 6400 dots black, which is 4800. With
  // Negative applied it would be about 1600.
  EXPECT_NEAR(CountBlack(*Surface()), 4800, 300);
}

TEST_F(Blits, CopyBitsCopiesFromAPointAndAlsoWithinAndOutOfThePage) {
  Open(Method(0));
  standin::Bitmap picture = BitmapOf({".....", "..#.#"});
  // Row 1 from column 2 on reads "#.#".
  RECTL to{0, 100, 3, 101};
  POINTL from{2, 1};
  EXPECT_TRUE(DrvCopyBits(Surface(), &picture, nullptr, nullptr, &to, &from));
  EXPECT_EQ(Row(100, 4), "#.#.");

  // Source rows 70 to 189 and target rows 0 to 119 overlap. Row 100 moves to row 30, and its old
  // place is overwritten by the blank row 170.
  to = {0, 0, 8, 120};
  from = {0, 70};
  EXPECT_TRUE(DrvCopyBits(Surface(), Surface(), nullptr, nullptr, &to, &from));
  EXPECT_EQ(BlackBounds(*Surface()), "0,30,3,31");

  to = {1, 0, 5, 1};
  from = {0, 30};
  EXPECT_TRUE(DrvCopyBits(&picture, Surface(), nullptr, nullptr, &to, &from));
  EXPECT_THAT(PictureOf(picture), ElementsAre(".#.#.", "..#.#"));
}

TEST_F(Blits, APaletteShorterThanItsDepthKeepsItsColors) {
  // The second colour has a grey level of (6 * 255 + 11 * 192) / 20 = 182 and prints white. Index
  // 200 lies beyond the two entries and prints black.
  standin::Image image{standin::Bitmap({3, 1}, BMF_8BPP), standin::Palette({0xFFFFFF, 0x00C0FF})};
  standin::SetPixelAt(image.pixels, 1, 0, 1);
  standin::SetPixelAt(image.pixels, 2, 0, 200);
  EXPECT_TRUE(Open(Method(0)).DrawImage({0, 0, 3, 1}, image));
  EXPECT_EQ(Row(0, 4), "..#.");
}

TEST_F(Blits, AFailureOfTheEngineFailsTheBlitAndLeaksNothing) {
  const standin::Image image = NoiseImage({4, 4}, BMF_24BPP);
  Open(Method(4));
  // The injected failure lasts for one call, so each round shows that the blit depends on that
  // function.
  for (const char* function : {"EngCreateBitmap", "EngLockSurface", "EngBitBlt"}) {
    standin::FailOnce(function);
    EXPECT_FALSE(Stretch(image, {0, 0, 8, 100}, {0, 0, 4, 4})) << function;
  }
}

TEST_F(Blits, AnApplicationCanSilenceThemAll) {
  Open(Method(0));
  // The flag silences blits as well as text. They still report success, though neither the page
  // nor the spooled records show them.
  Device().GetApplicationState().ignore_text = true;
  EXPECT_TRUE(Dc().PatBlt({0, 0, 50, 50}));
  EXPECT_TRUE(Dc().DrawImage({0, 0, 1, 1}, ImageOf({"#"})));
  EXPECT_TRUE(Dc().DrawImage({0, 0, 9, 9}, ImageOf({"#"})));
  EXPECT_EQ(CountBlack(*Surface()), 0U);
  EXPECT_THAT(TakeShapes(), IsEmpty());
}

TEST_F(Blits, ABlackFillBecomesAFieldCutToARectangularClip) {
  Open(Method(2));
  // The arguments are a position and a size: 60 by 10 dots at (20, 30) are the area 20, 30, 80, 40
  // that is filled below.
  Device().AddSolidRectangle(20, 30, 60, 10, 0);
  const Lines bar = TakeShapes();
  ASSERT_EQ(bar.size(), 1U);

  Page().PatBlt({20, 30, 80, 40});
  EXPECT_EQ(CountBlack(*Surface()), 0U);
  EXPECT_EQ(TakeShapes(), bar);

  Page().SetClip({{20, 0, 80, 40}});
  // Cut to its clip, this larger area is the same rectangle and must give the very same record.
  Dc().PatBlt({0, 30, 150, 90}, 0x00);
  EXPECT_EQ(CountBlack(*Surface()), 0U);
  EXPECT_EQ(TakeShapes(), bar);

  Page().SetClip({{0, 0, 10, 10}, {50, 50, 60, 60}});
  Dc().PatBlt({0, 0, 100, 100});
  // A clip of two squares cannot be sent as one field, so 2 * 100 dots are drawn on the page.
  EXPECT_EQ(CountBlack(*Surface()), 200U);
  EXPECT_THAT(TakeShapes(), IsEmpty());
}

TEST_F(Blits, OtherFillsAreDrawnOnThePageAndKeptInsideIt) {
  Open(Method(1));
  standin::Bitmap greys({8, 8}, BMF_8BPP);
  standin::Brush stripes(BitmapOf({"#."}));
  standin::Brush white(1);
  // Operation 0x00 does not read the source, so it does not matter that one of another depth is
  // given.
  EXPECT_TRUE(Fill({0, 0, 8, 1}, 0x0000, nullptr, &greys));
  EXPECT_TRUE(Fill({2, 0, 4, 1}, 0xF0F0, &white));
  // The pattern keeps its phase when the area is cut at the left edge: even columns are black from
  // column 0 on.
  EXPECT_TRUE(Fill({-10, 1, 6, 2}, 0xF0F0, &stripes));
  // Unlike a picture, a fill that lies wholly off the page succeeds.
  EXPECT_TRUE(Fill({500, 0, 600, 9}, 0xF0F0, &stripes));
  EXPECT_EQ(Row(0, 9), "##..####.");
  EXPECT_EQ(Row(1, 9), "#.#.#....");

  Dc().SetColor(0x404040);
  Dc().PatBlt({0, 0, 64, 64});
  // There are 64 Bayer squares of 64 dots. Level 64 exceeds 16 of the thresholds 0, 4, 8 and so
  // on, which leaves 48 dots of each square black.
  EXPECT_EQ(CountBlack(*Surface()), 64U * 48);
  EXPECT_THAT(TakeShapes(), IsEmpty());
}

TEST_F(Blits, ASpotColorPageTakesTheIndicesOfItsInks) {
  UseSample("Sample DPL 203", kTwoInks);
  const standin::Image image = NoiseImage({21, 9}, BMF_32BPP);
  EXPECT_TRUE(Open(Method(4), DMCOLOR_COLOR).DrawImage({3, 1, 24, 10}, image));
  EXPECT_EQ(Read(*Surface(), {3, 1, 24, 10}),
            DitherNaively(
                {image, {0, 0, 21, 9}, {21, 9}, Method(4), 1, Dc().device().palette().colors()}));

  // Red is ink 8 and black ink 4.
  standin::Bitmap inks({4, 1}, BMF_4BPP);
  standin::SetPixelAt(inks, 1, 0, 8);
  standin::Bitmap bits = BitmapOf({"##.."});
  standin::Brush all_inks(15);
  const RECTL area{0, 0, 4, 1};
  Fill(area, 0x0000, nullptr, &inks);
  // Blackness writes the index of black ink, 4, and not 0, which is white here.
  EXPECT_EQ(Read(*Surface(), area), (IndexRows{{4, 4, 4, 4}}));
  Fill(area, 0x8888, nullptr, &inks);
  // Combined with ink 8, black becomes 12; where the source is 0 it stays 4.
  EXPECT_EQ(Read(*Surface(), area), (IndexRows{{4, 12, 4, 4}}));
  // Inverting with brush 15 turns 4 into 11 and 12 into 3.
  Fill(area, 0x5A5A, &all_inks);
  Fill(area, 0x8888, nullptr, &bits);
  EXPECT_EQ(Read(*Surface(), area), (IndexRows{{11, 3, 10, 10}}));
  Fill(area, 0xFFFF);
  EXPECT_THAT(Read(*Surface(), area), Each(Each(0)));
}

TEST_F(Blits, BrushesAreLeftToGdiInAColorJobOnly) {
  UseSample("Sample DPL 203", kTwoInks);
  // The 7s show whether the driver wrote to the buffer: it must leave it alone when it answers
  // DCR_HALFTONE.
  std::vector<ULONG> brush(32, 7);
  Open(Method(1), DMCOLOR_COLOR);
  EXPECT_EQ(DrvDitherColor(Surface()->dhpdev, DM_DEFAULT, 0xFFFFFF, brush.data()), DCR_HALFTONE);
  EXPECT_THAT(brush, Each(7));
  EXPECT_EQ(DrvDitherColor(Surface()->dhpdev, DM_MONOCHROME, 0xFFFFFF, brush.data()), DCR_DRIVER);
  EXPECT_THAT(brush, Each(0xFFFFFFFF));
  EXPECT_EQ(DrvDitherColor(nullptr, DM_MONOCHROME, 0, brush.data()), DCR_HALFTONE);
}

TEST_F(Blits, ACardIsDitheredByTheDriverInTheFormatOfItsPanel) {
  const standin::Image image = NoiseImage({21, 9}, BMF_24BPP);
  const RECTL area{0, 0, 21, 9};
  UseSample("Sample DPL 203", CardPrinter("YMCKO") + "Color=true\nColor.Spot=2\nDuplex=false");
  // On this black panel the driver works method 2 out itself, so the reference can check it.
  Open(Method(2), DMCOLOR_COLOR);
  Device().SetCurrentSurfaceKind(SurfaceKind::Black);
  EXPECT_TRUE(Dc().DrawImage(area, image));
  EXPECT_EQ(Read(*SurfObjRef(Pdev().GetLayerSurface(SurfaceKind::Black)).Get(), area),
            DitherNaively({image, area, {21, 9}, Method(2)}));
}

TEST_F(Blits, APictureCutByTheEdgeOfAColorCardKeepsItsDots) {
  const standin::Image image = NoiseImage({21, 9}, BMF_24BPP);
  UseSample("Sample DPL 203", CardPrinter("YMCKO") + "Duplex=false");
  EXPECT_TRUE(Open(Method(4)).DrawImage({-5, 0, 16, 9}, image));
  ASSERT_EQ(Surface()->iBitmapFormat, ULONG{BMF_24BPP});
  IndexRows expected = DitherNaively({image, {0, 0, 21, 9}, {21, 9}, Method(4)});
  for (std::vector<uint8_t>& row : expected) {
    // Five columns of the picture lie left of the page. They are dithered all the same, since
    // their errors reach the columns that show.
    row.erase(row.begin(), row.begin() + 5);
    // The reference answers 1 for white, which in the blue byte of a 24-bit page is 255.
    for (uint8_t& blue : row) blue *= 255;
  }
  EXPECT_EQ(Read(*Surface(), {0, 0, 16, 9}), expected);
}

TEST_F(Blits, BlackFillsGoToTheBlackPanelOfAColorCardWhenTheJobSaysSo) {
  UseSample("Sample DPL 203", CardPrinter("YMCKO") + "Duplex=false");
  Open(Method(0, ColorOption::DefaultToBlackPanel));
  standin::Brush red(0xFF0000);
  standin::Brush black(0);
  standin::Bitmap dot = BitmapOf({"#"});
  Fill({0, 0, 1, 1}, 0x0000);
  Fill({1, 0, 2, 1}, 0xF0F0, &black);
  Fill({2, 0, 3, 1}, 0xCCCC, nullptr, &dot);
  Fill({3, 0, 4, 1}, 0xF0F0, &red);
  Dc().DrawImage({4, 0, 6, 1}, ImageOf({"#."}));
  // The three black fills, the last of them copied from a black dot, lie on the panel. The red
  // fill and the picture do not.
  EXPECT_EQ(BlackBounds(*SurfObjRef(Pdev().GetLayerSurface(SurfaceKind::Black)).Get()), "0,0,3,1");
  // Column 2 is still white on the page, as its fill went to the panel; the black dot of the
  // picture at column 4 is on the page itself.
  LONG x = 2;
  for (const uint32_t color : {0xFFFFFF, 0xFF0000, 0x000000, 0xFFFFFF})
    EXPECT_EQ(PixelAt(*Surface(), x++, 0), color);
}

}  // namespace
}  // namespace kestrun
