/*
 * Draws lines, boxes and filled rectangles and compares the records they become, written as short
 * strings. A level line reads "x,y -length/thickness", an upright one has a bar for the dash, a
 * diagonal one gives its end behind an arrow, and a box gives width by height; a radius or colour
 * follows where there is one. TakeShapes hands over what was drawn since its last call, so a test
 * can check several steps on one device. The page is 812 dots wide and 609 high before it is
 * turned.
 */
#include "tests/driver/core/base/support/DrawingTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Lines = DrawingTest;
using Boxes = DrawingTest;
using SolidRectangles = DrawingTest;

// A line's thickness is centred on its position, so this one is recorded at y 50 - 4 / 2 = 48.
constexpr LineRecord kLevel = {.x = 100, .y = 50, .length = 200, .thickness = 4};
constexpr LineRecord kUpright = {.x = 100, .y = 50, .length = 200, .thickness = 4, .vertical = 1};
// The outline is centred on the edge too: with thickness 3 the box begins at 99,49 and measures
// 203 by 103.
constexpr BoxRecord kBox = {.x = 100, .y = 50, .width = 200, .height = 100, .thickness = 3};

// A diagonal line is described by its two ends, so its length stays zero.
LineRecord Diagonal(int16_t x, int16_t y, int16_t end_x, int16_t end_y, uint16_t thickness = 2) {
  return {.x = x, .y = y, .thickness = thickness, .diagonal = 1, .end_x = end_x, .end_y = end_y};
}

TEST_F(Lines, TurnWithThePageAsBoxesDo) {
  const Shapes expected[] = {
      {"100,48 -200/4", "98,50 |200/4", "10,20 >30,60/2", "99,49 203x103/3"},
      {"48,308 |200/4", "50,507 -200/4", "20,598 >60,578/2", "49,307 103x203/3"},
      {"511,557 -200/4", "710,358 |200/4", "801,588 >781,548/2", "510,457 203x103/3"},
      {"760,100 |200/4", "561,98 -200/4", "791,10 >751,30/2", "660,99 103x203/3"},
  };
  // A turned box swaps its sides. It covers x 99 to 301, so the first quarter turn puts its top at
  // 608 - 301 = 307.
  for (uint32_t orientation = 0; orientation < 4; ++orientation) {
    prtdev& device = Open({}, orientation);
    for (const LineRecord& line : {kLevel, kUpright, Diagonal(10, 20, 30, 60)})
      device.AddRule(line);
    device.AddEllipse(kBox);
    EXPECT_EQ(TakeShapes(), expected[orientation]) << orientation;
  }
}

TEST_F(Lines, ArePlacedByThePrintersAnchorsAsBoxesAre) {
  // An anchor changes the point that is reported, not the area that is covered. With Bottom/Left
  // the box whose top is at 49 is reported at its last row, 49 + 103 - 1 = 151. Right tracking
  // adds the 20 dots by which the print head is wider and centre tracking adds 10, but with an
  // adjustable origin nothing is added.
  const std::pair<const char*, Shapes> cases[] = {
      {"Line.Anchor=Bottom/Left\nBox.Anchor=Bottom/Left",
       {"100,51 -200/4", "98,249 |200/4", "99,151 203x103/3"}},
      {"Line.Anchor=Top/Right\nBox.Anchor=Top/Right",
       {"299,48 -200/4", "101,50 |200/4", "301,49 203x103/3"}},
      {"Line.Anchor=Bottom/"
       "Left\nTransform.System=SW\nBox.Thickness.Anchor=Inner\n[Model]\nStock.Tracking=Right",
       {"100,51 -200/4", "101,249 |200/4", "101,51 199x99/3"}},
      {"Line.Thickness.Anchor=Center\nBox.Thickness.Anchor=Center",
       {"100,50 -200/4", "100,50 |200/4", "100,50 201x101/3"}},
      // The print head is 20 dots wider than the label.
      {"[Model]\nStock.Tracking=Right", {"120,48 -200/4", "118,50 |200/4", "119,49 203x103/3"}},
      {"Transform.System=NE\n[Model]\nStock.Tracking=Center",
       {"100,58 -200/4", "98,60 |200/4", "99,59 203x103/3"}},
      {"Transform.Origin=Adjustable\n[Model]\nStock.Tracking=Right",
       {"100,48 -200/4", "98,50 |200/4", "99,49 203x103/3"}},
      {"Transform.MapResolution=100\n[Model]\nStock.Tracking=Right",
       {"59,24 -99/2", "58,25 |99/2", "59,24 100x51/1"}},
  };
  for (const auto& [model, expected] : cases) {
    prtdev& device = Open(model);
    device.AddLine(kLevel);
    device.AddLine(kUpright);
    device.AddEllipse(kBox);
    EXPECT_EQ(TakeShapes(), expected) << model;
  }
}

TEST_F(Lines, AreCutAtTheLabelsEdge) {
  prtdev& device = Open();
  // Only 812 - 700 = 112 dots of this line are on the label, and its thickness of 0 becomes 1.
  device.AddLine({.x = 700, .y = 608, .length = 500, .thickness = 0});
  device.AddLine({.x = -97, .y = 50, .length = 100, .thickness = 20});
  device.AddLine({.x = 812, .y = 50, .length = 100, .thickness = 2});
  EXPECT_THAT(TakeShapes(), ElementsAre("700,608 -112/1", "0,40 |20/3"));

  // A diagonal keeps its slope when it is cut: at x 0 this one has reached y 60, and that becomes
  // its start.
  device.AddRule(Diagonal(-50, 10, 50, 110));
  device.AddRule(Diagonal(700, 500, 900, 700));
  device.AddRule(Diagonal(5, -10, 5, 30));
  EXPECT_THAT(TakeShapes(), ElementsAre("0,60 >50,110/2", "700,500 >808,608/2", "5,0 >5,30/2"));

  device.AddRule(Diagonal(-50, 10, -20, 40));  // only its extension meets the label
  device.AddRule(Diagonal(-50, 10, 10, -50));  // passes the corner
  EXPECT_THAT(TakeShapes(), IsEmpty());
}

TEST_F(Lines, TooThickForThePrinterComeInBands) {
  constexpr LineRecord kThick = {.x = 0, .y = 110, .length = 406, .thickness = 20};
  // The line covers y 100 to 119, and a printer limited to 8 dots gets it as bands of 8, 8 and 4.
  // The pieces of a diagonal all keep the same ends and differ in thickness alone.
  Open("Line.Thickness.Maximum=8").AddLine(kThick);
  Device().AddRule(Diagonal(1, 2, 3, 4, 10));
  EXPECT_THAT(TakeShapes(), ElementsAre("0,100 -406/8", "0,108 -406/8", "0,116 -406/4",
                                        "1,2 >3,4/8", "1,2 >3,4/2"));

  Open("Line.Thickness.Maximum=8\nTransform.MapResolution=100").AddLine(kThick);
  Device().AddRule(Diagonal(0, 0, 203, 406, 1));
  EXPECT_THAT(TakeShapes(), ElementsAre("0,49 -200/8", "0,56 -200/2", "0,0 >100,200/1"));
}

TEST_F(Lines, AreWhiteOnlyWhereThePrinterCanMakeThemSo) {
  const std::pair<const char*, Shapes> cases[] = {
      {"Line.Pen=White,Inverse\nBox.Pen=Inverse",
       {"100,48 -200/4 #ffffff", "99,49 203x103/3", "99,49 203x103/3 #ffffffff"}},
      {"Line.Pen=Inverse\nBox.Pen=White",
       {"100,48 -200/4", "100,48 -200/4 #ffffffff", "99,49 203x103/3 #ffffff"}},
      {"", {}},
  };
  LineRecord line = kLevel;
  line.color = kColorWhite;
  // Where a printer can invert but not draw white, the shape is drawn black and then inverted in
  // the same place, which leaves it white. Where it can do neither, nothing is recorded and
  // AddBoxFromPath returns false.
  for (const auto& [pens, expected] : cases) {
    Open(pens).AddLine(line);
    EXPECT_EQ(Device().AddBoxFromPath(99, 49, 203, 103, 3, kColorWhite), !expected.empty());
    EXPECT_EQ(TakeShapes(), expected) << pens;
  }
}

TEST_F(Lines, TakeTheNearestSpotColourAsBoxesDo) {
  devmode_->dmColor = DMCOLOR_COLOR;
  prtdev& device = Open("Line.Pen=White,Inverse");
  ASSERT_EQ(device.GetPalette().GetColors()[8], kColorBlack);  // the first ink alone
  LineRecord line = kLevel;
  // The near black 0x010101 takes palette entry 8, the black checked above. Inverse is not matched
  // with the palette and keeps its own value.
  for (const uint32_t color : {0x010101U, kColorWhite, kColorInverse}) {
    line.color = color;
    device.AddLine(line);
  }
  device.AddEllipse(kBox);
  EXPECT_THAT(TakeShapes(), ElementsAre("100,48 -200/4 #8", "100,48 -200/4",
                                        "100,48 -200/4 #ffffffff", "99,49 203x103/3 #8"));
}

TEST_F(Boxes, TooThickForThePrinterAreNested) {
  BoxRecord box = {.x = 100, .y = 50, .width = 200, .height = 100, .thickness = 10, .radius = 30};
  // The outer box takes the full 8 dots. The inner one starts 8 further in, from 95 to 103, is 16
  // smaller each way, and has the remaining 2 as thickness and 30 - 8 = 22 as radius.
  Open("Box.Thickness.Maximum=8").AddEllipse(box);
  // This radius marks an ellipse and is no measure, so the inner shape must carry it unchanged.
  box.radius = BoxRecord::kEllipseRadius;
  Device().AddEllipse(box);
  EXPECT_THAT(TakeShapes(), ElementsAre("95,45 210x110/8 r30", "103,53 194x94/2 r22",
                                        "95,45 210x110/8 r65535", "103,53 194x94/2 r65535"));
}

TEST_F(Boxes, ThatAreFilledOrCrossTheEdgeBecomeLinesTurnedOnce) {
  BoxRecord box = kBox;
  box.fill = 1;
  Open("Box.Fill=true").AddEllipse(box);
  EXPECT_THAT(TakeShapes(), ElementsAre("99,49 203x103/3 filled"));
  // Without Box.Fill the filled box becomes a single line, 203 long and as thick as the box is
  // wide after the turn, 103.
  Open({}, 1).AddEllipse(box);
  EXPECT_THAT(TakeShapes(), ElementsAre("49,306 |203/103"));

  // The landscape page is 609 dots wide, so the right side is lost.
  Device().AddEllipse({.x = 500, .y = 50, .width = 200, .height = 100, .thickness = 3});
  EXPECT_THAT(TakeShapes(), ElementsAre("49,107 -103/3", "49,0 |108/3", "149,0 |108/3"));
}

TEST_F(Boxes, FromPathsAreRefusedWhenNoRecordDescribesThem) {
  prtdev& device = Open();
  // An outline of 12 does not fit in a width of 10, and 33000 below is beyond the 32767 of a
  // signed 16-bit position.
  EXPECT_FALSE(device.AddBoxFromPath(10, 10, 10, 200, 12, kColorBlack));
  EXPECT_FALSE(device.AddBoxFromPath(10, 33000, 100, 200, 2, kColorBlack));
  device.GetApplicationState().label_application = true;
  EXPECT_FALSE(device.AddBoxFromPath(10, 10, 100, 200, 2, kColorBlack));
  EXPECT_THAT(TakeShapes(), IsEmpty());
}

TEST_F(SolidRectangles, BecomeLinesOnlyWhenTheSettingsAllow) {
  constexpr size_t kMinimumShapeSizeOffset = 1032;
  prtdev& device = Open();
  PrivateDevmode::Contents contents = device.GetPrivateDevmode().GetContents();
  StoreBytes(contents, kMinimumShapeSizeOffset, BytesOf(uint32_t{2540}));  // 20 dots
  device.GetPrivateDevmode().SetContents(contents);
  // The size is written as raw bytes at a fixed offset; this shows that the offset still meets the
  // field.
  ASSERT_EQ(device.GetPrivateDevmode().GetMinimumShapeSize(), 2540U);

  // One side must reach the minimum of 20 dots: 19 by 19 is refused, while 5 by 20 further down is
  // taken.
  EXPECT_FALSE(device.AddSolidRectangle(10, 20, 19, 19, kColorBlack));
  EXPECT_FALSE(device.AddSolidRectangle(10, 20, 300, 4, kColorWhite));
  EXPECT_FALSE(device.AddSolidRectangle(10, 33000, 300, 4, kColorBlack));
  EXPECT_FALSE(device.AddSolidRectangle(10, 20, 70000, 4, kColorBlack));
  // A refused rectangle must leave no trace, not even a started page.
  EXPECT_FALSE(device.GetProgress().started);
  EXPECT_TRUE(device.AddSolidRectangle(10, 20, 300, 4, kColorBlack));
  EXPECT_TRUE(device.AddSolidRectangle(10, 20, 5, 20, kColorBlack));
  device.GetPrivateDevmode().SetFlag(PrivateFlag::ShapesAsFields, false);
  EXPECT_FALSE(device.AddSolidRectangle(10, 20, 300, 4, kColorBlack));
  EXPECT_THAT(TakeShapes(), ElementsAre("10,20 -300/4", "10,20 |20/5"));
}

TEST_F(SolidRectangles, ThatUnderlineOrStrikeOutATextAreAlwaysLines) {
  prtdev& device = Open();
  device.GetPrivateDevmode().SetFlag(PrivateFlag::ShapesAsFields, false);
  TextOutRecord text;
  text.start = {100, 50};
  text.background = {100, 50, 300, 110};
  text.visible_width = 198;
  text.cell_height = 60;
  text.ascender = 50;
  text.descender = 10;
  device.SetTextOrigin(text, 0, 0);
  // The rectangles below are measured against this text, so it has to be drawn first. Its baseline
  // is at 50 + 50 = 100, which makes a bar at 102 an underline and one at 76 a strikeout, while
  // 300 lies far below the cell.
  device.AddText(text);

  EXPECT_TRUE(device.AddSolidRectangle(100, 102, 200, 2, kColorBlack));
  EXPECT_FALSE(device.AddSolidRectangle(100, 102, 200, 2, kColorWhite));
  // For a label application they are drawn where the printer's font has them.
  device.GetApplicationState().label_application = true;
  EXPECT_TRUE(device.AddSolidRectangle(100, 102, 200, 2, kColorBlack));
  EXPECT_TRUE(device.AddSolidRectangle(100, 76, 200, 2, kColorBlack));
  EXPECT_FALSE(device.AddSolidRectangle(100, 300, 200, 2, kColorBlack));
  EXPECT_THAT(TakeShapes(), ElementsAre("100,102 -200/2", "100,104 -198/3", "100,79 -198/3"));
}

}  // namespace
}  // namespace kestrun
