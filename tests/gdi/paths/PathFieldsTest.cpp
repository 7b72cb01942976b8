/*
 * Strokes and fills paths on a fresh page and checks which of them leave as DPL line or box
 * records and which are left to GDI's engine, to be drawn into the page bitmap. Tables of cases go
 * through Check, which draws each on a new page, looks at the bitmap while the page is open, and
 * then ends the document to read its records. The last test calls DrvStrokePath itself, because
 * there the return value matters too.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <functional>

#include "standin/gdi/engine/Transform.h"
#include "tests/gdi/support/DriverTest.h"

namespace kestrun {
namespace {

using standin::Path;
using standin::PrinterDC;

// Rows count up from the bottom of a label 600 dots high, so a shape whose last row is 21 is
// written at 579: Bar(10, 19, 100, 3) gives 1X1100005790010L100003.
std::string Record(char kind, int left, int bottom, std::initializer_list<int> sizes) {
  constexpr int kLabelHeight = 600;
  char text[32];
  std::snprintf(text, sizeof text, "1X11000%04d%04d%c", kLabelHeight - bottom, left, kind);
  std::string record = text;
  // Adding 1000 and dropping the first digit pads to three digits, as 3 becomes 1003 and then 003.
  // This holds for sizes from 0 to 999.
  for (const int size : sizes) record += std::to_string(1000 + size).substr(1);
  return record;
}

std::string Bar(int left, int top, int width, int height) {
  return Record('L', left, top + height - 1, {width, height});
}

std::string Box(int left, int top, int width, int height, int pen) {
  return Record('B', left, top + height - 1, {width, height, pen, pen});
}

// Right and bottom are corner points of the path, and the expected fields count them in: from 10
// to 109 is a width of 100 dots.
Path Rectangles(std::initializer_list<RECTL> rectangles) {
  Path path;
  for (const RECTL& r : rectangles)
    path.AddFigure({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}});
  return path;
}

const Path kRule = Path::Line({10, 20}, {110, 20});
const Path kRectangle = Rectangles({{10, 20, 109, 69}});

// At 100 dpi a dot is DPL's own unit, so the records show the fields exactly.
class PathFields : public DriverTest {
 protected:
  static constexpr bool kAlsoPixels = true;

  struct Case {
    const char* name;
    std::function<void(PrinterDC&)> draw;
    Lines fields;
    bool pixels = false;
  };

  PathFields() { UseSample("Sample DPL 203", "[Model]\nResolution=100\nStock.Printable.X=4 in"); }

  // The old DC is closed before the DEVMODE is replaced, so that the page is made with the new
  // settings and no case inherits anything drawn by the one before.
  PrinterDC& FreshPage() {
    CloseDc();
    JobDevmode() = standin::Devmode(100);
    JobDevmode().SetPrivate<uint32_t>(1032, 1270);  // shapes below 5 dots stay in the bitmap
    return Page();
  }

  // White is a set bit here, so a single black dot makes its byte differ from 0xFF.
  bool HasPixels() {
    const ByteView bits(static_cast<const uint8_t*>(Surface()->pvBits), Surface()->cjBits);
    return std::ranges::any_of(bits, [](uint8_t byte) { return byte != 0xFF; });
  }

  Lines TakeFields() {
    Lines fields = Records(EndDocument());
    std::erase_if(fields, [](const std::string& record) { return record[1] != 'X'; });
    return fields;
  }

  void Check(const std::vector<Case>& cases) {
    for (const auto& [name, draw, fields, pixels] : cases) {
      draw(FreshPage());
      EXPECT_EQ(HasPixels(), pixels) << name;
      EXPECT_EQ(TakeFields(), fields) << name;
    }
  }

  static Case ForTheEngine(const char* name, std::function<void(PrinterDC&)> draw) {
    return {name, std::move(draw), {}, kAlsoPixels};
  }
};

TEST_F(PathFields, StraightStrokesBecomeLinesAndBoxes) {
  Check({
      {"rule", [](auto& dc) { dc.StrokePath(kRule, {3}); }, {Bar(10, 19, 100, 3)}},
      {"upwards",
       [](auto& dc) {
         // A pen of 4 dots about x = 50 takes columns 48 to 51. The direction does not matter: the
         // bar covers rows 30 to 89.
         dc.DrawLine({50, 90}, {50, 30}, {4});
       },
       {Bar(48, 30, 4, 60)}},
      {"cosmetic",
       [](auto& dc) {
         dc.DrawLine({110, 20}, {10, 20});
       },
       {Bar(10, 20, 100, 1)}},
      {"in twips",
       [](auto& dc) { dc.StrokePath(kRule, {.width = 20, .scale = 0.15F}); },
       {Bar(10, 19, 100, 3)}},
      {"hairlines in twips",
       [](auto& dc) {
         // A pen of 2 at a scale of 0.15 is 0.3 dots wide and still prints as one dot; the pen of
         // 20 above comes to 3 dots.
         dc.StrokePath(kRule, {.width = 2, .scale = 0.15F});
         dc.StrokePath(kRectangle, {.width = 2, .scale = 0.15F});
       },
       {Bar(10, 20, 100, 1), Box(10, 20, 100, 50, 1)}},
      {"frame", [](auto& dc) { dc.StrokePath(kRectangle, {4}); }, {Box(10, 20, 100, 50, 4)}},
      {"thin round frame",
       [](auto& dc) {
         dc.StrokePath(kRectangle, {1, JOIN_ROUND});
       },
       {Box(10, 20, 100, 50, 1)}},
      {"a rule, then a slant",
       [](auto& dc) {
         // A stroke is divided by figure: the rule becomes a field although the slant beside it
         // has to be drawn as pixels.
         dc.StrokePath(Path(kRule).AddFigure({{0, 0}, {9, 9}}, false));
       },
       {Bar(10, 20, 100, 1)},
       kAlsoPixels},
      ForTheEngine("slant",
                   [](auto& dc) {
                     dc.DrawLine({10, 10}, {110, 60});
                   }),
      ForTheEngine("round frame",
                   [](auto& dc) {
                     // With a pen of 4 dots the round corners would show, which a box cannot
                     // print; with the pen of 1 dot above they make no difference.
                     dc.StrokePath(kRectangle, {4, JOIN_ROUND});
                   }),
      ForTheEngine("open frame",
                   [](auto& dc) {
                     dc.StrokePath(Path().AddFigure({{9, 9}, {50, 9}, {50, 50}, {9, 50}}, false));
                   }),
      ForTheEngine("tiny",
                   [](auto& dc) {
                     // The line is 4 dots long, below the limit of 5 that FreshPage sets.
                     dc.DrawLine({10, 10}, {14, 10});
                   }),
  });
}

// Unlike a stroke, a fill is not divided: one slanted, overlapping or too small figure sends the
// whole path to the engine. Neighbours that share only an edge still pass, and their records keep
// the order of the figures.
TEST_F(PathFields, FilledRectanglesBecomeLinesOnlyWhenAllOfThePathDoes) {
  const auto fill = [](Path path) { return [=](PrinterDC& dc) { dc.FillPath(path); }; };
  Check({
      {"clockwise", fill(kRectangle), {Bar(10, 20, 100, 50)}},
      {"the other way",
       fill(Path().AddFigure({{109, 69}, {109, 20}, {10, 20}, {10, 69}})),
       {Bar(10, 20, 100, 50)}},
      {"neighbours",
       fill(Rectangles({{30, 0, 50, 9}, {10, 0, 30, 9}})),
       {Bar(30, 0, 21, 10), Bar(10, 0, 21, 10)}},
      ForTheEngine("askew", fill(Path().AddFigure({{0, 0}, {10, 1}, {10, 5}, {0, 5}}))),
      ForTheEngine("frame",
                   fill(Rectangles({{20, 30, 40, 40}, {200, 25, 210, 28}, {9, 9, 99, 69}}))),
      ForTheEngine("hole", fill(Path(kRectangle).AddFigure({{30, 30}, {50, 30}, {40, 50}}))),
      ForTheEngine("one too small", fill(Rectangles({{10, 0, 30, 9}, {50, 0, 52, 2}}))),
  });
}

// White inside leaves just the frame to print, black merges frame and inside into one solid bar,
// and grey needs pixels.
TEST_F(PathFields, AStrokedAndFilledRectangleGoesByItsFill) {
  const auto with_fill = [](COLORREF color) {
    return [=](PrinterDC& dc) {
      dc.SetBrushColor(color);
      dc.StrokeAndFillPath(kRectangle, {4});
    };
  };
  Check({
      {"white", with_fill(0xFFFFFF), {Box(10, 20, 100, 50, 4)}},
      {"black", with_fill(0x000000), {Bar(10, 20, 100, 50)}},
      ForTheEngine("grey", with_fill(0x808080)),
  });
}

// The right and bottom of a clip lie outside it. A fill can be cut to a single rectangle, here to
// columns 10 to 59 and rows 30 to 69, but a box that loses even its last column goes to the
// engine.
TEST_F(PathFields, ClipAndMixAreHonoured) {
  const auto clipped = [](std::vector<RECTL> region, bool fill) {
    return [=](PrinterDC& dc) {
      dc.SetClip(region);
      fill ? dc.FillPath(kRectangle) : dc.StrokePath(kRectangle, {4});
    };
  };
  const auto mixed = [](int mix) {
    return [=](PrinterDC& dc) {
      dc.SetMix(mix);
      dc.FillPath(kRectangle);
      dc.StrokePath(kRule);
    };
  };
  Check({
      {"cut fill", clipped({{0, 30, 60, 200}}, true), {Bar(10, 30, 50, 40)}},
      {"box just inside", clipped({{10, 20, 110, 70}}, false), {Box(10, 20, 100, 50, 4)}},
      ForTheEngine("cut box", clipped({{10, 20, 109, 70}}, false)),
      ForTheEngine("region", clipped({{0, 0, 30, 99}, {50, 0, 70, 99}}, true)),
      {"no operation", mixed(R2_NOP), {}},
      {"whiteness", mixed(R2_WHITE), {}},
      ForTheEngine("inversion", mixed(R2_NOT)),
  });
}

TEST_F(PathFields, DashesAndCurvesAreHandedBackAndAStretchedPenGoesToTheEngine) {
  FreshPage();
  const auto stroke = [this](Path path, LINEATTRS line, standin::Transform transform) {
    BRUSHOBJ black{};
    POINTL origin{};
    return DrvStrokePath(Surface(), &path, nullptr, &transform, &black, &origin, &line, 0x0D0D);
  };
  const standin::Transform identity;
  LINEATTRS solid{};
  solid.elWidth.l = 1;
  LINEATTRS dashed = solid;
  // Any style pointer that is not null marks the line as dashed, so the width serves as its
  // target.
  dashed.pstyle = &solid.elWidth;
  LINEATTRS dotted = solid;
  dotted.fl = LA_ALTERNATE;
  EXPECT_FALSE(stroke(kRule, dashed, identity));
  EXPECT_FALSE(stroke(kRule, dotted, identity));
  EXPECT_FALSE(stroke(Path::Ellipse({10, 10, 90, 50}), solid, identity));
  // A refused stroke must leave the page untouched, since GDI then draws it by other means.
  EXPECT_FALSE(HasPixels());

  LINEATTRS wide{};
  wide.fl = LA_GEOMETRIC;
  wide.elWidth.e = 2.5F;
  // Scaled evenly by 2, the pen of 2.5 is 5 dots wide, rows 18 to 22. The transform applies to the
  // pen alone: the rule keeps its 100 dots.
  EXPECT_TRUE(stroke(kRule, wide, standin::Transform::ScaleAndTurn(2, 2, 300)));
  EXPECT_FALSE(HasPixels());
  // Uneven scaling makes the pen's width depend on direction, so this stroke is drawn as pixels
  // and adds no second record.
  EXPECT_TRUE(stroke(kRule, wide, standin::Transform::ScaleAndTurn(1, 2, 0)));
  EXPECT_TRUE(HasPixels());
  EXPECT_EQ(TakeFields(), Lines{Bar(10, 18, 100, 5)});
}

}  // namespace
}  // namespace kestrun
