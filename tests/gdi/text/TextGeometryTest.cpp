/*
 * Checks how a font's size, angle and kind follow from its transform, metrics and type flags, and
 * which characters of a laid out text fit into a rectangle. The font tests write matrix, metrics
 * or flags into one screen font and read them back through a FontObjRef. The clipper tests keep a
 * fixed order: AddCharacters, Layout, then GetVisibleText, whose last answer is what the start,
 * width and advances describe. Angles are tenths of a degree, counterclockwise, while y grows
 * downwards.
 */
#include <gtest/gtest.h>

#include "driver/core/base/geometry/InclusiveRect.h"
#include "gdi/text/geometry/FontObjRef.h"
#include "gdi/text/geometry/TextClipper.h"
#include "standin/gdi/fonts/ScreenFont.h"
#include "tests/foundation/support/Printers.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

class FontGeometry : public StandInTest {
 protected:
  // A face of 1000 units to the em whose average character is half as wide.
  FontObjRef Transformed(const XFORML& matrix) {
    // Each call rewrites the one font_, so a test finishes with one reference before it asks for
    // the next.
    font_->metrics().fwdUnitsPerEm = 1000;
    font_->metrics().fwdAveCharWidth = 500;
    font_->transform() = standin::Transform(matrix);
    return FontObjRef(font_.get());
  }

  std::unique_ptr<standin::ScreenFont> font_ =
      standin::ScreenFont::Realize(standin::MakeLogFont(u"Arial", 20));
};

TEST_F(FontGeometry, QuarterTurnsAreExactAndKeepTheSize) {
  // Both factors are powers of two, so 1000 * 0.0625 and 500 * 0.125 are each exactly 62.5, and
  // the halves show which way height and width are rounded.
  constexpr float kWide = 0.125F;
  constexpr float kHigh = 0.0625F;
  const XFORML turns[] = {{kWide, 0, 0, kHigh, 0, 0},
                          {0, -kWide, kHigh, 0, 0, 0},
                          {-kWide, 0, 0, -kHigh, 0, 0},
                          {0, kWide, -kHigh, 0, 0, 0}};
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    SCOPED_TRACE(quadrant);
    const FontObjRef font = Transformed(turns[quadrant]);
    EXPECT_EQ(font.GetEscapement(), quadrant * 900);
    EXPECT_EQ(font.GetQuadrant(), quadrant);
    EXPECT_EQ(font.GetXScale256(), 512);
    EXPECT_EQ(font.GetHeight(), 62);  // 62.5 goes down
    EXPECT_EQ(font.GetWidth(), 63);   // and here up
    // The size comes from the unrounded height: 62.5 * 72 / 300 is 15 points, where 62 would give
    // 14.88.
    EXPECT_EQ(font.GetPointSize(300), 15 * 256);
  }
}

TEST_F(FontGeometry, ADiagonalBelongsToTheNextQuadrant) {
  const FontObjRef diagonal = Transformed({1, -1, 0.5F, 4, 0, 0});
  EXPECT_EQ(diagonal.GetEscapement(), 450);
  EXPECT_EQ(diagonal.GetQuadrant(), 1);
  // In an odd quadrant the scale is taken from eM12 and eM21: 1 / 0.5 * 256 = 512. The other two
  // elements would give 1 / 4 * 256 = 64.
  EXPECT_EQ(diagonal.GetXScale256(), 512);
  // atan(1 / 4) is 14.04 degrees, here clockwise.
  const FontObjRef falling = Transformed({4, 1, -1, 4, 0, 0});
  // 360 - 14.04 = 345.96 degrees, cut off and not rounded to a tenth.
  EXPECT_EQ(falling.GetEscapement(), 3459);
  // The nearest quarter turn is the full circle, which must wrap to 0 and not come out as 4.
  EXPECT_EQ(falling.GetQuadrant(), 0);
}

TEST_F(FontGeometry, TheFontTypeOutranksTheMetrics) {
  // The metrics decide between bitmap and outline just for a plain device font. A PostScript or
  // TrueType flag makes an outline font whatever flInfo says, and a raster flag alone makes a
  // bitmap font.
  const struct {
    FLONG type;
    ULONG info;
    bool device, bitmap, outline;
  } cases[] = {
      {FO_TYPE_DEVICE, FM_INFO_TECH_BITMAP, true, true, false},
      {FO_TYPE_DEVICE, FM_INFO_TECH_OUTLINE_NOT_TRUETYPE, true, false, true},
      {FO_TYPE_DEVICE | FO_POSTSCRIPT, FM_INFO_TECH_BITMAP, false, false, true},
      {FO_TYPE_TRUETYPE | FO_TYPE_RASTER, FM_INFO_TECH_BITMAP, false, false, true},
      {FO_TYPE_RASTER, FM_INFO_TECH_OUTLINE_NOT_TRUETYPE, false, true, false},
  };
  for (const auto& row : cases) {
    font_->flFontType = row.type;
    font_->metrics().flInfo = row.info;
    const FontObjRef font(font_.get());
    EXPECT_EQ(std::tuple(font.IsDeviceFont(), font.IsBitmapFont(), font.IsOutlineFont()),
              std::tuple(row.device, row.bitmap, row.outline))
        << row.type;
  }
}

TEST(IntegerHypot, RoundsUpAndDoesNotOverflow) {
  EXPECT_EQ(IntegerHypot(0, -7), 7);
  EXPECT_EQ(IntegerHypot(-3, 4), 5);
  EXPECT_EQ(IntegerHypot(10, 1), 11);
  // The squares add up to 2^33, which 32 bits cannot hold.
  EXPECT_EQ(IntegerHypot(65536, 65536), 92682);
  // Neither the magnitude of INT32_MIN nor the result fits int32_t, and 2^62 + 1 is more than a
  // double can tell from 2^62, which would give 2147483648.
  EXPECT_EQ(IntegerHypot(INT32_MIN, 1), 2147483649);
}

// "ABC" in cells 20 high and 10, 5 and 10 wide, from (100, 200).
TextClipper LayOut(int32_t escapement) {
  const uint16_t advances[] = {10, 5, 10};
  TextClipper clipper;
  clipper.AddCharacters(TEXT("ABC"), advances, 20);
  clipper.Layout({100, 200}, escapement);
  return clipper;
}

TEST(TextClipper, KeepsTheCharactersWhoseCellsLieInsideOrOnTheEdge) {
  // Both edges of the bounds count as inside, so C, which ends at 100 + 25 = 125, is lost with a
  // right edge of 124. At 900 the text climbs from y = 200: A takes 200 to 190 and falls to the
  // bottom edge of 199, so the answer starts with B at 190.
  const struct {
    int32_t escapement;
    InclusiveRect bounds;
    WideView text;
    OPoint start;
    uint16_t width;
  } cases[] = {
      {0, {100, 200, 125, 220}, TEXT("ABC"), {100, 200}, 25},
      {0, {101, 200, 125, 220}, TEXT("BC"), {110, 200}, 15},
      {0, {100, 200, 124, 220}, TEXT("AB"), {100, 200}, 15},
      {0, {100, 200, 125, 219}, TEXT(""), {-1, -1}, 0},
      {900, {100, 175, 120, 199}, TEXT("BC"), {100, 190}, 15},
      {1800, {76, 180, 100, 200}, TEXT("AB"), {100, 200}, 15},
      {2700, {80, 201, 100, 224}, TEXT("B"), {100, 210}, 5},
      // At 30 degrees the cells' lower corners are (110, 217), (119, 212), (123, 210), (132, 205).
      {300, {0, 0, 123, 212}, TEXT("B"), {109, 195}, 5},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.escapement);
    TextClipper clipper = LayOut(row.escapement);
    EXPECT_EQ(clipper.GetVisibleText(row.bounds), row.text);
    EXPECT_EQ(clipper.GetVisibleStart(), row.start);
    EXPECT_EQ(clipper.GetVisibleWidth(), row.width);
  }
}

TEST(TextClipper, EachTestStartsAfreshAndNoAdvanceIsReadBeyondTheLast) {
  const uint16_t advances[] = {10, 5};
  TextClipper clipper;
  clipper.AddCharacters(TEXT("ABC"), advances, 20);
  clipper.Layout({0, 0}, 0);
  // No whole cell fits here, and the next call must not inherit that empty answer.
  EXPECT_EQ(clipper.GetVisibleText({0, 0, 1, 1}), TEXT(""));
  EXPECT_EQ(clipper.GetVisibleText({1, 0, 15, 20}), TEXT("BC"));
  // C has no advance of its own and counts as 0 wide, so its cell from 15 to 15 still lies on the
  // right edge.
  EXPECT_EQ(clipper.GetVisibleAdvances(), (std::vector<uint16_t>{5, 0}));
}

}  // namespace
}  // namespace kestrun
