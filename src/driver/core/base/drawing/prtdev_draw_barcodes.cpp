// Bar codes, and the RFID and magnetic-stripe records that arrive like them.
#include <algorithm>

#include "driver/core/base/drawing/Shapes.h"
#include "driver/core/base/prtdev.h"
#include "fonts/markup/Markup.h"

namespace kestrun {
namespace {

// Corners count anticlockwise from the top left one, as a symbol turns. This is the way to one of
// them, across a rectangle whose opposite edges lie `span` apart.
Vector GetCornerOffset(uint32_t corner, Vector span) {
  return {corner >= 2 ? span.x : 0, corner == 1 || corner == 2 ? span.y : 0};
}

// The corner by which the printer places a symbol that is turned by `turns`.
uint32_t GetAddressedCorner(const PrinterModel& model, uint32_t turns) {
  const uint32_t first = model.IsBarCodeAnchorRelative() ? turns : 0;
  switch (model.GetBarCodeAnchor()) {
    case Anchor::TopLeft: return first;
    case Anchor::BottomLeft: return (first + 1) % 4;
    case Anchor::BottomRight: return (first + 2) % 4;
    case Anchor::TopRight: return (first + 3) % 4;
    default: return turns;
  }
}

Vector GetTurnedSize(int64_t width, int64_t height, uint32_t turns) {
  return turns % 2 == 0 ? Vector{width, height} : Vector{height, width};
}

// Moves an extent that starts at `start` within first to last. False when it is too long for that,
// or lies more than half outside.
bool MoveInside(int64_t& start, int64_t extent, int64_t first, int64_t last) {
  const int64_t middle = (start + start + extent - 1) / 2;
  if (extent > last - first + 1 || middle < first || middle > last) return false;
  start = std::clamp(start, first, last - extent + 1);
  return true;
}

// Takes the head from GDI's coordinates to the printer's and to map units. A symbol that is cut
// cannot be read, so one that does not fit is refused.
template <typename Head>
bool PlaceBarCode(const prtdev& device, Head& head) {
  const std::optional<InclusiveRect>& limit = device.GetStockMetrics().GetPrinterRect();
  if (!limit) return false;
  const uint32_t drawn_turns = head.rotation % 4U;
  const Vector to_first =
      GetCornerOffset(drawn_turns, GetTurnedSize(head.width, head.height, drawn_turns));
  OPoint first = {SaturateToInt(head.x + to_first.x), SaturateToInt(head.y + to_first.y)};
  const uint32_t turns = (device.ToPrinterCoordinates(first) + drawn_turns) % 4;

  const Vector size = GetTurnedSize(head.width, head.height, turns);
  const Vector span = {size.x - 1, size.y - 1};
  const Vector back = GetCornerOffset(turns, span);
  Vector corner = {first.x - back.x, first.y - back.y};
  if (!MoveInside(corner.x, size.x, limit->left, limit->right) ||
      !MoveInside(corner.y, size.y, limit->top, limit->bottom)) {
    return false;
  }

  const Vector offset = GetCornerOffset(GetAddressedCorner(device.GetModel(), turns), span);
  const OPoint dots = {SaturateToInt(corner.x + offset.x), SaturateToInt(corner.y + offset.y)};
  const OPoint position = ToMapUnits(device, device.AddLabelShift(dots, /*in_map_units=*/false));
  const OPoint mapped = ToMapUnits(device, {SaturateToInt(size.x), SaturateToInt(size.y)});
  head.x = position.x;
  head.y = position.y;
  head.width = turns % 2 == 0 ? mapped.x : mapped.y;
  head.height = turns % 2 == 0 ? mapped.y : mapped.x;
  head.rotation = static_cast<uint16_t>(turns);
  return true;
}

void AdaptCodabar(FieldRecord<UTBarCodeData>& record, OptionWord options) {
  if (!options.Has(CodabarOption::StartStopUppercase)) return;
  UTBarCodeData& head = record.head;
  head.start_character = ToUpperAscii(head.start_character);
  head.stop_character = ToUpperAscii(head.stop_character);
  // The characters replaced are the application's, not the halves of a doubled marker.
  const Flags<MarkupMarker> in_force(head.markup_flags);
  std::string text = UnescapePlaceholderMarks(record.text, in_force);
  if (!options.Has(CodabarOption::StartStopRequired) || text.size() < 2 ||
      ContainsTemplateMarkup(record.text)) {
    return;
  }
  if (head.start_character != 0) text.front() = static_cast<char>(head.start_character);
  if (head.stop_character != 0) text.back() = static_cast<char>(head.stop_character);
  record.text = EscapePlaceholderMarks(text, in_force);
}

void AdaptSymbology(FieldRecord<UTBarCodeData>& record, const PrinterModel& model) {
  BarCodeSymbology& symbology = record.head.symbology;
  const OptionWord options = GetTableEntry(model.GetCapabilities(), symbology).options;
  if (symbology == BarCodeSymbology::Codabar) AdaptCodabar(record, options);
  if (symbology == BarCodeSymbology::Code39FullASCII && options.Has(Code39Option::NoFullASCII))
    symbology = BarCodeSymbology::Code39;
}

// Prepares the page, and answers the head of a record that is to join it.
template <typename Head>
Head& BeginRecord(prtdev& device, const FieldRecordHolder<Head>& holder) {
  device.EndPage();
  Head& head = holder.GetRecord()->head;
  if (device.GetPageMode() == PageMode::Data) head.variable_data = 1;
  return head;
}

}  // namespace

void prtdev::AddBarCode(const BarCodeRecordHolder& holder) {
  UTBarCodeData& head = BeginRecord(*this, holder);
  if (!PlaceBarCode(*this, head)) return;
  head.secondary_height = model_.ToMapResolution(
      head.secondary_height, head.rotation % 2 == 0 ? resolution_.y : resolution_.x);
  head.markup_flags = job_.application.markers.GetRaw();
  AdaptSymbology(*holder.GetRecord(), model_);
  CreateBarCodeField(holder);
}

void prtdev::Add2DBarCode(const BarCode2DRecordHolder& holder) {
  UT2DBarCodeData& head = BeginRecord(*this, holder);
  if (!PlaceBarCode(*this, head)) return;
  head.markup_flags = static_cast<uint16_t>(job_.application.markers.GetRaw());
  Create2DBarCodeField(holder);
}

void prtdev::AddRfid(const RfidRecordHolder& holder) {
  BeginRecord(*this, holder);
  CreateRfidField(holder);
}

void prtdev::AddMagStripe(const MagStripeRecordHolder& holder) {
  BeginRecord(*this, holder);
  CreateMagStripeField(holder);
}

}  // namespace kestrun
