// Text in the printer's fonts: where it goes, and how it becomes a field.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "driver/core/base/drawing/Shapes.h"
#include "driver/core/base/fields/TextOutRecord.h"
#include "driver/core/base/pdev/DriverLayer_Windows.h"
#include "driver/core/base/prtdev.h"

namespace kestrun {
namespace {

constexpr uint32_t kTenthsPerQuadrant = TextOutRecord::kTenthsPerQuadrant;

// From the top left of the text's first cell to the point by which the printer places it, along
// the text and down its characters.
Vector GetAnchorOffset(const TextOutRecord& text, Anchor anchor) {
  const bool right = IsRightAnchor(anchor) || anchor == Anchor::BaselineRight;
  const bool baseline = anchor == Anchor::BaselineLeft || anchor == Anchor::BaselineRight;
  const int32_t down = baseline ? text.ascender : IsBottomAnchor(anchor) ? text.cell_height : 0;
  return {right ? text.visible_width : 0, down};
}

OPoint MoveAtAngle(OPoint start, Vector offset, uint16_t tenths) {
  const double angle = tenths * (std::numbers::pi / (2 * kTenthsPerQuadrant));
  const double sine = std::sin(angle);
  const double cosine = std::cos(angle);
  const auto part = [](int64_t length, double factor) {
    return std::llround(static_cast<double>(length) * factor);
  };
  return {SaturateToInt(start.x + part(offset.x, cosine) + part(offset.y, sine)),
          SaturateToInt(start.y - part(offset.x, sine) + part(offset.y, cosine))};
}

// A clip rectangle hugs the characters, and must leave room for the rest of their cells.
ORect WidenClip(ORect clip, int32_t above, int32_t below, int32_t degrees) {
  const auto widen = [](int32_t& low, int32_t by_low, int32_t& high, int32_t by_high) {
    low = SaturateToInt(int64_t{low} - MulDivInt(by_low, 3, 2));
    high = SaturateToInt(int64_t{high} + MulDivInt(by_high, 3, 2));
  };
  switch (degrees) {
    case 0: widen(clip.top, above, clip.bottom, below); break;
    case 90: widen(clip.left, above, clip.right, below); break;
    case 180: widen(clip.top, below, clip.bottom, above); break;
    case 270: widen(clip.left, below, clip.right, above); break;
    default: break;
  }
  return clip;
}

}  // namespace

void prtdev::SetTextOrigin(TextOutRecord& record, int32_t dx, int32_t dy) {
  if (!job_.progress.page_prepared) UpdateBackSideOrientation();
  record.origin = record.start;
  record.direction = record.rotation / kTenthsPerQuadrant;

  const uint32_t turns = (ToPrinterCoordinates(record.start) + record.direction) % 4;
  record.SetRotation(
      static_cast<uint16_t>(turns * kTenthsPerQuadrant + record.rotation % kTenthsPerQuadrant));
  const Vector anchor = GetAnchorOffset(record, model_.GetTextAnchor());
  const OPoint start = MoveAtAngle(record.start, {anchor.x + dx, anchor.y + dy}, record.rotation);
  record.start = AddLabelShift(start, /*in_map_units=*/false);
}

InclusiveRect prtdev::GetTextClipBounds(const ORect* clip, int32_t above, int32_t below,
                                        int32_t degrees) const {
  const InclusiveRect& printable = stock_metrics_.GetPrintableRect();
  if (!clip) return printable;
  const ORect wide = WidenClip(*clip, above, below, degrees);
  return {std::max({wide.left, printable.left, 1}) - 1, std::max(wide.top, printable.top),
          std::min(wide.right, printable.right) + 1, std::min(wide.bottom, printable.bottom)};
}

void prtdev::AddText(TextOutRecord record) {
  EndPage();
  ApplyTextOutModifier();
  PendingTextState pending = std::exchange(job_.pending_text, {});
  record.serialized = pending.serial_increment.has_value();
  record.serial_increment = pending.serial_increment.value_or(0);
  record.variable = pending.variable;
  record.serialization = std::move(pending.serialization);
  if (job_.application.serial_substitution)
    record.text = SubstituteSerialNumber(record.text, record.serial_increment);
  CreateTextField(record);
}

void prtdev::ClearTextOutModifiers() { pdev_->ClearTextOutModifiers(); }

void prtdev::SetCommandTextPosition(int32_t x, int32_t y, int32_t rotation) {
  job_.command_text.x = x;
  job_.command_text.y = y;
  job_.command_text.rotation = rotation;
}

bool prtdev::IsOnCommandTextLine(int32_t x, int32_t y, int32_t rotation) const {
  const CommandText& last = job_.command_text;
  return rotation == last.rotation && (rotation % 2 == 0 ? y == last.y : x == last.x);
}

void prtdev::AppendCommandText(const OString& text) { job_.command_text.text += text; }

void prtdev::FlushCommandText() {
  const OString text = std::exchange(job_.command_text.text, OString());
  if (!text.IsEmpty()) AddCommandField(text);
}

}  // namespace kestrun
