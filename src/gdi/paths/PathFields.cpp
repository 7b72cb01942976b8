#include "gdi/paths/PathFields.h"

#include <algorithm>
#include <vector>

#include "driver/core/base/prtdev.h"
#include "gdi/objects/PathObjRef.h"
#include "gdi/paths/RectangleOverlaps.h"
#include "gdi/paths/SolidShapes.h"

namespace kestrun {
namespace {

// Below this width the corners of every kind of join look alike.
constexpr float kWidthThatShowsJoins = 2.0F;
constexpr float kWidestPen = UINT16_MAX;

// A figure in the form in which the device takes it.
struct Shape {
  enum class Kind { Rule, Solid, Box };

  Kind kind;
  ORect area;
};

// What a path's figures are drawn with.
struct Ink {
  uint32_t color;
  int32_t pen_width = 0;
};

uint32_t GetBrushColor(const prtdev& device, BRUSHOBJ* brush) {
  return brush ? device.TranslateColor(brush->iSolidColor) : ColorPalette::kWhite;
}

// A field paints its colour over everything within a rectangle, and can do nothing else.
bool SuitsFields(const PathCall& call) {
  return GetForegroundRop2(call.mix) == R2_COPYPEN && !call.HasPatternBrush() &&
         !ClipObjRef(call.clip).IsComplex();
}

// The area takes in the pixels of all four corners, which makes it a dot larger than the engine's.
std::optional<ORect> ToRectangle(const PathBatch& batch) {
  if (!batch.Has(PD_BEGINSUBPATH) || !batch.Has(PD_CLOSEFIGURE) || batch.Has(PD_BEZIERS) ||
      batch.points.size() != 4 || !IsAxisAlignedRectangle(batch.points.first<4>())) {
    return std::nullopt;
  }
  const OPoint a = FixToPixel(batch.points[1]);
  const OPoint b = FixToPixel(batch.points[3]);
  return ORect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
               std::max(a.y, b.y) + 1);
}

std::optional<ORect> ToRule(const PathBatch& batch, int32_t pen_width) {
  if (!batch.Has(PD_BEGINSUBPATH) || batch.points.size() != 2) return std::nullopt;
  const OPoint a = FixToPixel(batch.points[0]);
  const OPoint b = FixToPixel(batch.points[1]);
  const int32_t left = std::min(a.x, b.x);
  const int32_t top = std::min(a.y, b.y);
  if (a.y == b.y) return ORect({left, top - pen_width / 2}, SIZEL{AbsInt(b.x - a.x), pen_width});
  if (a.x == b.x) return ORect({left - pen_width / 2, top}, SIZEL{pen_width, AbsInt(b.y - a.y)});
  return std::nullopt;
}

// Filled figures that overlap may cut holes in each other; those that share an edge do not.
bool HasOverlappingFills(const std::vector<Shape>& shapes) {
  std::vector<ORect> fills;
  for (const auto& [kind, area] : shapes) {
    if (kind == Shape::Kind::Solid)
      fills.emplace_back(area.left, area.top, area.right - 1, area.bottom - 1);
  }
  return AnyTwoOverlap(std::move(fills));
}

ORect GetVisiblePart(ORect area, const ClipObjRef& clip) {
  if (clip.IsRect()) area.Intersect(area, clip.GetBounds());
  return area;
}

bool CanFillTogether(const prtdev& device, const std::vector<Shape>& shapes,
                     const ClipObjRef& clip) {
  // One alone may be a text's underline, which the device takes at any size.
  if (shapes.size() == 1) return true;
  const auto converts = [&](const Shape& shape) {
    const ORect part = GetVisiblePart(shape.area, clip);
    return !part.HasArea() || device.ConvertsShape(part.Width(), part.Height());
  };
  return std::ranges::all_of(shapes, converts) && !HasOverlappingFills(shapes);
}

bool AddShape(prtdev& device, const Shape& shape, const ClipObjRef& clip, Ink ink) {
  const ORect& area = shape.area;
  if (shape.kind != Shape::Kind::Box) return AddClippedRectangle(device, area, clip, ink.color);
  return GetVisiblePart(area, clip) == area &&
         device.AddBoxFromPath(area.left, area.top, area.Width(), area.Height(), ink.pen_width,
                               ink.color);
}

// `to_shape` answers a batch's shape, if it has one. A filled path is taken whole or not at all; of
// an outline, the figures before the first that has no shape become fields all the same.
template <typename ToShape>
bool AddFigures(prtdev& device, const PathCall& call, Ink ink, bool filled, ToShape&& to_shape) {
  std::vector<Shape> shapes;
  const bool complete = PathObjRef(call.path).ForEachBatch([&](const PathBatch& batch) {
    const std::optional<Shape> shape = to_shape(batch);
    if (shape) shapes.push_back(*shape);
    return shape.has_value();
  });
  const ClipObjRef clip(call.clip);
  if (filled && !(complete && CanFillTogether(device, shapes, clip))) return false;

  const auto add = [&](const Shape& shape) { return AddShape(device, shape, clip, ink); };
  return std::ranges::all_of(shapes, add) && complete;
}

std::optional<Shape> MakeShape(Shape::Kind kind, const std::optional<ORect>& area) {
  return area ? std::optional(Shape{kind, *area}) : std::nullopt;
}

}  // namespace

bool FillPathToFields(prtdev& device, const PathCall& call) {
  if (!SuitsFields(call)) return false;
  return AddFigures(
      device, call, {GetBrushColor(device, call.fill_brush)}, /*filled=*/true,
      [](const PathBatch& batch) { return MakeShape(Shape::Kind::Solid, ToRectangle(batch)); });
}

bool StrokePathToFields(prtdev& device, const PathCall& call) {
  const std::optional<float> width = call.GetPenWidth();
  if (!SuitsFields(call) || !width || !(*width >= 0 && *width <= kWidestPen)) return false;

  const Ink ink{GetBrushColor(device, call.stroke_brush), RoundToInt(*width)};
  const uint32_t fill_color = GetBrushColor(device, call.fill_brush);
  // A white fill counts as none: it erases nothing.
  const bool filled = fill_color != ColorPalette::kWhite;
  const bool square_corners = call.line->iJoin == JOIN_MITER || *width < kWidthThatShowsJoins;
  const bool takes_rectangles = square_corners && (!filled || fill_color == ink.color);
  return AddFigures(device, call, ink, filled, [&](const PathBatch& batch) {
    if (takes_rectangles && batch.points.size() == 4)
      return MakeShape(filled ? Shape::Kind::Solid : Shape::Kind::Box, ToRectangle(batch));
    return MakeShape(Shape::Kind::Rule, ToRule(batch, ink.pen_width));
  });
}

bool IsAxisAlignedRectangle(std::span<const POINTFIX, 4> corners) {
  const POINTFIX a = corners[0], b = corners[1], c = corners[2], d = corners[3];
  return (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
         (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
}

}  // namespace kestrun
