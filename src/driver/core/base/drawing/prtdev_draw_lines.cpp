// Straight and diagonal lines, and the solid rectangles that are printed as lines.
#include <algorithm>

#include "driver/core/base/drawing/Shapes.h"
#include "driver/core/base/fields/prtfield_text.h"
#include "driver/core/base/prtdev.h"
#include "foundation/math/LinearMapping.h"
#include "foundation/math/Micrometres.h"

namespace kestrun {
namespace {

// The part of a turned line that can be printed, in map units.
std::optional<InclusiveRect> ClipLine(const prtdev& device, const StraightLine& line,
                                      uint32_t turns) {
  const std::optional<InclusiveRect> limit = GetPrinterRectInMapUnits(device);
  if (!limit) return std::nullopt;
  // Where the turn has reversed the axis across the line, its odd dot lies on the other side.
  const bool reversed = turns == 2 || turns == (line.vertical ? 3 : 1);
  const bool from_edge = device.GetModel().GetLineThicknessAnchor() == ThicknessAnchor::Edge;
  OPoint corner = line.start;
  (line.vertical ? corner.x : corner.y) -= (line.thickness - (from_edge && reversed ? 1 : 0)) / 2;

  corner = ToMapUnits(device, corner);
  OPoint size = ToMapUnits(device, line.vertical ? OPoint(line.thickness, line.length)
                                                 : OPoint(line.length, line.thickness));
  int32_t& thickness = line.vertical ? size.x : size.y;
  thickness = std::max(thickness, 1);
  const InclusiveRect rect = {
      std::max(corner.x, limit->left), std::max(corner.y, limit->top),
      std::min(SaturateToInt(int64_t{corner.x} + size.x - 1), limit->right),
      std::min(SaturateToInt(int64_t{corner.y} + size.y - 1), limit->bottom)};
  if (rect.GetWidth() <= 0 || rect.GetHeight() <= 0) return std::nullopt;
  return rect;
}

// From a band's top left corner to the point by which the printer places it.
OPoint GetAnchorOffset(const PrinterModel& model, bool vertical, int32_t length, int32_t band) {
  const Anchor anchor = model.GetLineAnchor();
  const bool right = IsRightAnchor(anchor);
  const bool bottom = IsBottomAnchor(anchor);
  const auto across = [&](bool far_edge) {
    if (model.GetLineThicknessAnchor() == ThicknessAnchor::Center) return band / 2;
    return far_edge ? band - 1 : 0;
  };
  if (!vertical) return {right ? length - 1 : 0, across(bottom)};
  return {across(right || (bottom && model.GetTransformSystem() == TransformSystem::SW)),
          bottom ? length - 1 : 0};
}

void CreateCoats(prtdev& device, LineRecord line, const Coats& coats) {
  for (const uint32_t color : coats.GetColors()) {
    line.color = color;
    device.CreateLineField(line);
  }
}

void CreateBands(prtdev& device, const InclusiveRect& rect, const Coats& coats) {
  const PrinterModel& model = device.GetModel();
  const bool vertical = rect.GetWidth() <= rect.GetHeight();
  const uint16_t length = ToLengthWord(std::max(rect.GetWidth(), rect.GetHeight()));
  // Bands in map units overlap, as the printer's rounding to dots could leave gaps between them.
  const int32_t overlap = model.GetMapResolution() != 0 ? 1 : 0;
  OPoint corner = device.AddLabelShift({rect.left, rect.top}, /*in_map_units=*/true);
  for (int32_t remaining = ToLengthWord(std::min(rect.GetWidth(), rect.GetHeight()));
       remaining > 0;) {
    const int32_t band = GetBand(remaining, model.GetMaximumLineThickness());
    const OPoint offset = GetAnchorOffset(model, vertical, length, band);
    CreateCoats(device,
                {.x = ToPositionWord(corner.x + offset.x),
                 .y = ToPositionWord(corner.y + offset.y),
                 .length = length,
                 .thickness = ToLengthWord(band),
                 .vertical = vertical},
                coats);
    (vertical ? corner.x : corner.y) += band - overlap;
    remaining -= band;
  }
}

// Moves both ends along the line into `limit`. False when no part of it lies there.
bool ClipDiagonal(OPoint& start, OPoint& end, const InclusiveRect& limit) {
  if (std::max(start.x, end.x) < limit.left || std::min(start.x, end.x) > limit.right ||
      std::max(start.y, end.y) < limit.top || std::min(start.y, end.y) > limit.bottom) {
    return false;
  }
  const LinearMapping line(start, end);
  const bool upright = start.x == end.x;
  const auto clip = [&](OPoint& point) {
    if (const int32_t x = std::min(std::max(point.x, limit.left), limit.right); x != point.x)
      point = {x, line.Map(x)};
    if (const int32_t y = std::min(std::max(point.y, limit.top), limit.bottom); y != point.y)
      point = {upright ? point.x : line.Unmap(y), y};
    return limit.Contains(point.x, point.y);
  };
  return clip(start) && clip(end);
}

struct TextLine {
  const TextOutRecord* text;
  bool is_underline;
};

// The latest text that GDI underlines or strikes out with the rectangle.
std::optional<TextLine> FindTextLine(const FieldList& list, const ORect& rect, uint32_t color) {
  const auto fields = list.GetFields();
  for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
    if (!(*field)->IsText()) continue;
    const TextOutRecord& text = static_cast<const prtfield_text&>(**field).GetRecord();
    if (color != (text.white ? kColorWhite : text.color)) continue;
    if (text.IsUnderlineRect(rect)) return TextLine{&text, true};
    if (text.IsStrikeoutRect(rect)) return TextLine{&text, false};
  }
  return std::nullopt;
}

}  // namespace

uint32_t prtdev::TransformLineRecord(StraightLine& line) const {
  const uint32_t turns = ToPrinterCoordinates(line.start);
  // A line that now runs backwards starts its whole length away, one dot beyond its last.
  const uint32_t heading = turns - (line.vertical ? 1 : 0);
  if (heading == 1) line.start.y -= line.length;
  if (heading == 2) line.start.x -= line.length;
  if (turns % 2 == 1) line.vertical = !line.vertical;
  return turns;
}

void prtdev::AddRule(const LineRecord& line) {
  line.diagonal ? AddDiagonalLine(line) : AddLine(line);
}

void prtdev::AddLine(const LineRecord& line) {
  AddStraightLine({{line.x, line.y}, line.length, line.thickness, line.vertical != 0, line.color});
}

void prtdev::AddStraightLine(StraightLine line) {
  EndPage();
  const uint32_t turns = TransformLineRecord(line);
  if (const std::optional<InclusiveRect> rect = ClipLine(*this, line, turns))
    CreateBands(*this, *rect, Coats::ForLine(*this, line.color));
}

void prtdev::AddDiagonalLine(LineRecord line) {
  EndPage();
  const auto to_printer = [this](OPoint point) {
    ToPrinterCoordinates(point);
    return ToMapUnits(*this, point);
  };
  OPoint start = to_printer({line.x, line.y});
  OPoint end = to_printer({line.end_x, line.end_y});
  const std::optional<InclusiveRect> limit = GetPrinterRectInMapUnits(*this);
  if (!limit || !ClipDiagonal(start, end, *limit)) return;
  start = AddLabelShift(start, /*in_map_units=*/true);
  end = AddLabelShift(end, /*in_map_units=*/true);
  line.x = ToPositionWord(start.x);
  line.y = ToPositionWord(start.y);
  line.end_x = ToPositionWord(end.x);
  line.end_y = ToPositionWord(end.y);

  const Coats coats = Coats::ForLine(*this, line.color);
  int32_t remaining = std::max(model_.ToMapResolution(line.thickness, resolution_.x), 1);
  for (; remaining > 0; remaining -= line.thickness) {
    line.thickness = ToLengthWord(GetBand(remaining, model_.GetMaximumLineThickness()));
    CreateCoats(*this, line, coats);
  }
}

bool prtdev::ConvertsShape(int32_t width, int32_t height) const {
  const PrivateDevmode& settings = GetPrivateDevmode();
  if (job_.application.label_application || !settings.HasFlag(PrivateFlag::ShapesAsFields))
    return false;
  const auto minimum = static_cast<int32_t>(settings.GetMinimumShapeSize());
  return std::max(width, height) >= MulDivInt(minimum, resolution_.x, kMicrometresPerInch);
}

bool prtdev::AddSolidRectangle(int32_t x, int32_t y, int32_t width, int32_t height,
                               uint32_t color) {
  const bool vertical = width <= height;
  const int64_t start_x = int64_t{x} + (vertical ? width / 2 : 0);
  const int64_t start_y = int64_t{y} + (vertical ? 0 : height / 2);
  if (!FitsRecord(start_x, start_y, width, height)) return false;

  // Until the page is prepared, the list may still hold the texts of the one before.
  const bool page_begun = job_.progress.page_prepared || job_.application.page_image_id != 0;
  const std::optional<TextLine> found =
      page_begun ? FindTextLine(GetCurrentFieldList(), {x, y, x + width, y + height}, color)
                 : std::nullopt;
  if (found && job_.application.label_application && !found->text->variable) {
    AddLine(found->is_underline ? found->text->MakeUnderlineRecord()
                                : found->text->MakeStrikeoutRecord());
    return true;
  }
  if (!found && (color == kColorWhite || !ConvertsShape(width, height))) return false;
  AddStraightLine({{ToPositionWord(start_x), ToPositionWord(start_y)},
                   std::max(width, height),
                   std::min(width, height),
                   vertical,
                   color});
  return true;
}

}  // namespace kestrun
