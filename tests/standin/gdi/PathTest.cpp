/*
 * Fills and strokes paths through the engine on white pages, and checks the result as letters,
 * black bounds or pixel counts. Filled and Stroked draw with a black brush and hand back the page,
 * while the tests vary the path, pen, mix and fill rule. One test reads a path's batches straight
 * from the enumeration calls instead.
 */
#include "standin/gdi/engine/Path.h"

#include <gmock/gmock.h>

#include "platform/Ddi.h"
#include "standin/gdi/engine/Brush.h"
#include "standin/gdi/engine/Transform.h"
#include "tests/standin/support/Pictures.h"

namespace kestrun {
namespace {

using namespace standin;
using ::testing::ElementsAre;

Bitmap Filled(SIZEL size, Path path, FLONG mode = FP_ALTERNATEMODE) {
  Bitmap page = WhiteBitmap(size.cx, size.cy);
  Brush black(0);
  EXPECT_TRUE(EngFillPath(&page, &path, nullptr, &black, nullptr, R2_COPYPEN, mode));
  return page;
}

// The scale reaches the engine as the pen's transform; the path is already in device pixels and is
// not scaled by it.
Bitmap Stroked(SIZEL size, Path path, LINEATTRS pen = {}, MIX mix = R2_COPYPEN, float scale = 1) {
  Bitmap page = WhiteBitmap(size.cx, size.cy);
  Brush black(0);
  Transform transform({scale, 0, 0, scale, 0, 0});
  EXPECT_TRUE(EngStrokePath(&page, &path, nullptr, &transform, &black, nullptr, &pen, mix));
  return page;
}

LINEATTRS WidePen(float width, ULONG cap = ENDCAP_BUTT) {
  return {LA_GEOMETRIC, JOIN_MITER, cap, {.e = width}, 10, 0, nullptr, {}};
}

TEST(Path, LinesAndCurvesComeInSeparateBatchesAndTheLastAnswersFalse) {
  Path path = Path::Rectangle({1, 1, 5, 4});
  path.MoveTo({0, 0}).LineTo({16, 0}).CurveTo({32, 0}, {32, 16}, {32, 32});
  std::vector<std::pair<FLONG, ULONG>> batches;
  PATHOBJ_vEnumStart(&path);
  // The last batch arrives together with the answer false, so each batch is stored before the
  // answer is tested. The curve's batch has 3 points, because it starts at the last point of the
  // line's batch.
  for (bool more = true; more;) {
    PATHDATA data;
    more = PATHOBJ_bEnum(&path, &data);
    batches.emplace_back(data.flags & ~PD_RESETSTYLE, data.count);
  }
  EXPECT_THAT(batches,
              ElementsAre(std::pair(PD_BEGINSUBPATH | PD_ENDSUBPATH | PD_CLOSEFIGURE, 4),
                          std::pair(PD_BEGINSUBPATH, 2), std::pair(PD_BEZIERS | PD_ENDSUBPATH, 3)));
  EXPECT_EQ(path.fl, PO_BEZIERS);
}

TEST(Path, AFillTakesLeftAndTopEdgesAndFollowsItsRule) {
  Path nested;
  // An open figure is filled as if it were closed.
  nested.AddFigure({{1, 0}, {5, 0}, {5, 3}, {1, 3}}, /*closed=*/false);
  nested.AddFigure({{2, 1}, {4, 1}, {4, 2}, {2, 2}});
  EXPECT_THAT(PictureOf(Filled({6, 4}, nested)),
              ElementsAre(".####.", ".#..#.", ".####.", "......"));
  // Both figures turn the same way, so the winding rule fills the hole too: 4 * 3 = 12.
  EXPECT_EQ(CountBlack(Filled({6, 4}, nested, FP_WINDINGMODE)), 12u);
  // An outline that is not all boxes takes another road through cairo.
  EXPECT_EQ(
      BlackBounds(Filled({30, 30}, Path().AddFigure({{2, 3}, {20, 3}, {20, 9}, {9, 20}, {2, 20}}))),
      "2,3,20,20");
}

TEST(Path, CurvesAreFilledAndStrokedAsCurves) {
  const Path circle = Path::Ellipse({10, 10, 111, 111});
  EXPECT_NEAR(CountBlack(Filled({120, 120}, circle)), 7854, 60);  // 50 x 50 x pi
  const Bitmap outline = Stroked({120, 120}, circle);
  EXPECT_EQ(BlackBounds(outline), "10,10,111,111");
  EXPECT_NEAR(CountBlack(outline), 283, 8);  // Eight arcs, each 50 / sqrt(2) steps long.
}

TEST(Path, AShapeOnAPageTallerThanCairosImagesIsWhole) {
  const Bitmap page = Filled({4, 40000}, Path::Rectangle({1, 5, 4, 39001}));
  // The outline ends at pixel 3,39000 and the fill leaves out that last column and row, so it is 2
  // wide and 39000 - 5 = 38995 high.
  EXPECT_EQ(CountBlack(page), 2u * 38995);
}

TEST(Path, ACosmeticLineLeavesOutItsLastPixelAndTouchesNoneTwice) {
  EXPECT_THAT(PictureOf(Stroked({4, 4}, Path::Line({3, 3}, {0, 0}))),
              ElementsAre("....", ".#..", "..#.", "...#"));
  // R2_NOT inverts, so a corner painted by two sides would turn white again.
  EXPECT_THAT(PictureOf(Stroked({4, 3}, Path::Rectangle({0, 0, 4, 3}), {}, R2_NOT)),
              ElementsAre("####", "#..#", "####"));
  EXPECT_THAT(PictureOf(Stroked({4, 1}, Path::Line({50'000'000, 0}, {-50'000'000, 0}))),
              ElementsAre("####"));
}

TEST(Path, AStyleRunsOnFromOneLineToTheNext) {
  FLOAT_LONG style[] = {{.l = 3}, {.l = 2}};
  const LINEATTRS pen = {LA_STYLED, 0, 0, {.l = 1}, 0, 2, style, {}};
  // The point at 4 falls inside the first gap, pixels 3 and 4. Starting the style afresh there
  // would blacken pixel 4.
  EXPECT_THAT(PictureOf(Stroked({12, 1}, Path().AddFigure({{0, 0}, {4, 0}, {12, 0}}, false), pen)),
              ElementsAre("###..###..##"));
}

TEST(Path, AGeometricPenHasWidthCapsAndJoins) {
  const Path line = Path::Line({10, 20}, {30, 20});
  EXPECT_EQ(BlackBounds(Stroked({40, 40}, line, WidePen(3))), "10,19,30,22");
  // Square caps add half the width, 2 pixels, at both ends.
  EXPECT_EQ(BlackBounds(Stroked({40, 40}, line, WidePen(4, ENDCAP_SQUARE))), "8,18,32,22");
  // 20 * 0.15 = 3, hence the same bounds as the pen of width 3.
  EXPECT_EQ(BlackBounds(Stroked({40, 40}, line, WidePen(20), R2_COPYPEN, 0.15f)), "10,19,30,22");
  // The pen reaches 2 pixels to either side of an outline from 10,10 to 30,20, so 24 by 14 is
  // covered and 16 by 6 inside stays open.
  EXPECT_EQ(CountBlack(Stroked({40, 40}, Path::Rectangle({10, 10, 31, 21}), WidePen(4))),
            24u * 14 - 16 * 6);
  EXPECT_EQ(BlackBounds(Stroked({40, 40}, line, WidePen(3), R2_NOP)), "");
}

}  // namespace
}  // namespace kestrun
