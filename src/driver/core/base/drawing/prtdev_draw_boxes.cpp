// Boxes, rounded boxes and ellipses.
#include <algorithm>
#include <array>
#include <utility>

#include "driver/core/base/drawing/Shapes.h"
#include "driver/core/base/prtdev.h"

namespace kestrun {
namespace {

// The outer edge of a box's pen.
struct Outline {
  // `distance` further in on every side. A radius never falls below 0.
  Outline Inset(int32_t distance) const {
    return {{corner.x + distance, corner.y + distance},
            {size.x - 2 * distance, size.y - 2 * distance},
            std::max(radius - distance, 0)};
  }

  OPoint corner;
  OPoint size;
  int32_t radius = 0;
};

StraightLine MakeCoveringLine(const BoxRecord& box) {
  const int32_t pen = box.thickness;
  if (box.height <= box.width) {
    return {{box.x - pen / 2, box.y + box.height / 2},
            box.width + pen,
            box.height + pen,
            false,
            box.color};
  }
  return {
      {box.x + box.width / 2, box.y - pen / 2}, box.height + pen, box.width + pen, true, box.color};
}

std::array<StraightLine, 4> MakeSides(const BoxRecord& box) {
  const int32_t pen = box.thickness;
  const int32_t top = box.y - pen / 2;
  return {{{{box.x, top}, box.height + pen, pen, true, box.color},
           {{box.x + box.width, top}, box.height + pen, pen, true, box.color},
           {{box.x, box.y}, box.width, pen, false, box.color},
           {{box.x, box.y + box.height}, box.width, pen, false, box.color}}};
}

// In the printer's coordinates and dots.
Outline TurnOutline(const prtdev& device, const BoxRecord& box) {
  OPoint corner = {box.x, box.y};
  OPoint size = {box.width, box.height};
  const uint32_t turns = device.ToPrinterCoordinates(corner);
  if (turns % 2 == 1) std::swap(size.x, size.y);
  if (turns == 2 || turns == 3) corner.x -= size.x;
  if (turns == 1 || turns == 2) corner.y -= size.y;
  const int32_t pen = box.thickness;
  return {{corner.x - pen / 2, corner.y - pen / 2}, {size.x + pen, size.y + pen}, box.radius};
}

bool IsPrintable(const prtdev& device, const Outline& outline) {
  const std::optional<InclusiveRect>& limit = device.GetStockMetrics().GetPrinterRect();
  const OPoint corner = outline.corner;
  return limit && limit->Contains(corner.x, corner.y) &&
         limit->Contains(corner.x + outline.size.x - 1, corner.y + outline.size.y - 1);
}

// The box as the printer wants one band of it described.
BoxRecord MakeBand(const PrinterModel& model, BoxRecord box, Outline outline, int32_t band) {
  if (model.GetBoxThicknessAnchor() == ThicknessAnchor::Inner) outline = outline.Inset(band - 1);
  if (model.GetBoxThicknessAnchor() == ThicknessAnchor::Center) outline = outline.Inset(band / 2);
  const bool ellipse = box.radius == BoxRecord::kEllipseRadius;
  const bool circle = ellipse && box.width == box.height;
  const Anchor anchor = model.GetBoxAnchor();
  box.x = ToPositionWord(outline.corner.x + (IsRightAnchor(anchor) ? outline.size.x - 1 : 0));
  box.y = ToPositionWord(outline.corner.y + (IsBottomAnchor(anchor) ? outline.size.y - 1 : 0));
  box.width = ToLengthWord(outline.size.x);
  box.height = circle ? box.width : ToLengthWord(outline.size.y);
  box.thickness = ToLengthWord(band);
  if (!ellipse) box.radius = ToLengthWord(std::min(outline.radius, BoxRecord::kEllipseRadius - 1));
  return box;
}

void CreateBands(prtdev& device, const BoxRecord& box, const Outline& dots) {
  const PrinterModel& model = device.GetModel();
  const int32_t resolution = device.GetResolutionX();
  const OPoint size = ToMapUnits(device, dots.size);
  Outline outline = {device.AddLabelShift(ToMapUnits(device, dots.corner), /*in_map_units=*/true),
                     {std::max(size.x, 1), std::max(size.y, 1)},
                     model.ToMapResolution(dots.radius, resolution)};
  const Coats coats = Coats::ForBox(device, box.color);
  int32_t remaining = std::max(model.ToMapResolution(box.thickness, resolution), 1);
  while (remaining > 0 && outline.size.x > 0 && outline.size.y > 0) {
    const int32_t band = GetBand(remaining, model.GetMaximumBoxThickness());
    BoxRecord record = MakeBand(model, box, outline, band);
    for (const uint32_t color : coats.GetColors()) {
      record.color = color;
      device.CreateBoxField(record);
    }
    outline = outline.Inset(band);
    remaining -= band;
  }
}

}  // namespace

void prtdev::AddEllipse(const BoxRecord& box) {
  EndPage();
  if (box.radius == 0 && box.fill != 0 && !model_.SupportsBoxFill())
    return AddStraightLine(MakeCoveringLine(box));
  const Outline outline = TurnOutline(*this, box);
  if (IsPrintable(*this, outline)) return CreateBands(*this, box, outline);
  // Only lines can be cut at the label's edge.
  for (const StraightLine& side : MakeSides(box)) AddStraightLine(side);
}

bool prtdev::AddBoxFromPath(int32_t x, int32_t y, int32_t width, int32_t height, int32_t pen_width,
                            uint32_t color) {
  const int64_t left = int64_t{x} + pen_width / 2;
  const int64_t top = int64_t{y} + pen_width / 2;
  const int64_t inner_width = int64_t{width} - pen_width;
  const int64_t inner_height = int64_t{height} - pen_width;
  if (!ConvertsShape(width, height) || !FitsRecord(left, top, inner_width, inner_height) ||
      pen_width != ToLengthWord(pen_width) || Coats::ForBox(*this, color).GetColors().empty()) {
    return false;
  }
  AddEllipse({.x = ToPositionWord(left),
              .y = ToPositionWord(top),
              .width = ToLengthWord(inner_width),
              .height = ToLengthWord(inner_height),
              .thickness = ToLengthWord(pen_width),
              .color = color});
  return true;
}

}  // namespace kestrun
