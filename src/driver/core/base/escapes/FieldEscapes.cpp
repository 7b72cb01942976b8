// The escapes that put an object on the page. They succeed even if it finds no place there.
#include <algorithm>
#include <utility>

#include "driver/core/base/escapes/EscapeHandlers.h"
#include "driver/core/base/fields/TextOutRecord.h"
#include "driver/core/base/pdev/DriverLayer_Windows.h"
#include "driver/core/base/prtdev.h"
#include "foundation/math/Arithmetic.h"

namespace kestrun::escapes {
namespace {

template <typename Coordinate>
void MoveBy(OPoint origin, Coordinate& x, Coordinate& y) {
  x = static_cast<Coordinate>(WrappingAdd(x, origin.x));
  y = static_cast<Coordinate>(WrappingAdd(y, origin.y));
}

template <typename Head>
std::optional<FieldRecord<Head>> ReadFieldRecord(const EscapeCall& call) {
  auto record = FieldRecord<Head>::Parse(call.input);
  if (record) record->text = call.device.GetRecordText(*record);
  return record;
}

// The record as a field keeps it, with the serialization parameters that were waiting for a field.
template <typename Head>
FieldRecordHolder<Head> Hold(prtdev& device, const FieldRecord<Head>& record) {
  auto kept = std::make_shared<FieldRecord<Head>>(
      FieldRecord<Head>{record.head, device.EscapePlaceholderMarks(record.text)});
  return {device.GetDriverLayer().GetSerializationParameters(), std::move(kept)};
}

// Function codes 5 and 6 stand for an ISO/IEC 15434 envelope, which is spelt out for a printer that
// lacks them.
void ExpandEnvelope(const PrinterModel& model, std::string& data) {
  const bool expand = (data.starts_with("^5") && !model.SupportsDataMatrixFunctionCode5()) ||
                      (data.starts_with("^6") && !model.SupportsDataMatrixFunctionCode6());
  if (!expand) return;
  constexpr char kEot = 0x04;
  constexpr char kGs = 0x1D;
  constexpr char kRs = 0x1E;
  const char format = data[1];
  data = std::string("[)>") + kRs + '0' + format + kGs + data.substr(2) + kRs + kEot;
}

void PrepareDataMatrix(const PrinterModel& model, FieldRecord<UT2DBarCodeData>& record) {
  auto options = record.head.GetOptions<DataMatrixParameters>();
  if (options.ecc == DataMatrixParameters::kEcc200) ExpandEnvelope(model, record.text);
  if (options.rows != 0 && options.columns != 0 && options.rows != options.columns) {
    options.rectangular = 1;
    record.head.SetOptions(options);
  }
}

// A record too short to hold its own size word is still one: of zeros, which draw nothing.
template <typename Shape>
std::optional<Shape> ReadShape(const EscapeCall& call) {
  const ByteReader input(call.input);
  const auto record = input.BytesAt(0, input.PaddedAt<uint16_t>(0));
  if (!record) return std::nullopt;
  auto shape = ByteReader(*record).PaddedAt<Shape>(0);
  shape.size = sizeof shape;
  MoveBy(call.origin, shape.x, shape.y);
  return shape;
}

}  // namespace

int32_t AddBarCode(const EscapeCall& call) {
  auto record = ReadFieldRecord<UTBarCodeData>(call);
  if (!record) return EscapeCall::kRefused;
  MoveBy(call.origin, record->head.x, record->head.y);
  call.device.AddBarCode(Hold(call.device, *record));
  return EscapeCall::kDone;
}

int32_t AddBarCode2D(const EscapeCall& call) {
  auto record = ReadFieldRecord<UT2DBarCodeData>(call);
  if (!record) return EscapeCall::kRefused;
  MoveBy(call.origin, record->head.x, record->head.y);
  if (record->head.symbology == BarCodeSymbology::DataMatrix)
    PrepareDataMatrix(call.device.GetModel(), *record);
  call.device.Add2DBarCode(Hold(call.device, *record));
  return EscapeCall::kDone;
}

int32_t AddMagStripe(const EscapeCall& call) {
  const auto record = ReadFieldRecord<UTMagStripeData>(call);
  if (!record) return EscapeCall::kRefused;
  call.device.AddMagStripe(Hold(call.device, *record));
  return EscapeCall::kDone;
}

int32_t AddRfidRecord(const EscapeCall& call) {
  const auto record = ReadFieldRecord<UTRFIDData>(call);
  if (!record) return EscapeCall::kRefused;
  call.device.AddRfid(Hold(call.device, *record));
  return EscapeCall::kDone;
}

// Writing is the only kind of request that a printer is sent.
int32_t AddRfidRequest(const EscapeCall& call) {
  const auto record = FieldRecord<UTRFIDData>::Parse(call.input);
  return record && record->head.request_kind == 0 ? AddRfidRecord(call) : EscapeCall::kRefused;
}

int32_t AddLine(const EscapeCall& call) {
  auto line = ReadShape<LineRecord>(call);
  if (!line) return EscapeCall::kRefused;
  if (line->diagonal != 0) MoveBy(call.origin, line->end_x, line->end_y);
  call.device.AddRule(*line);
  return EscapeCall::kDone;
}

int32_t AddBox(const EscapeCall& call) {
  const auto box = ReadShape<BoxRecord>(call);
  if (!box) return EscapeCall::kRefused;
  call.device.AddEllipse(*box);
  return EscapeCall::kDone;
}

int32_t AddBareText(const EscapeCall& call) {
  const auto wide = ByteReader(call.input).WideTextAt(0);
  if (!wide) return EscapeCall::kRefused;
  std::string low_bytes(wide->size(), '\0');
  std::transform(wide->begin(), wide->end(), low_bytes.begin(),
                 [](WCHAR unit) { return static_cast<char>(unit); });
  TextOutRecord record;
  record.SetText(low_bytes.c_str());
  call.device.AddText(std::move(record));
  return EscapeCall::kDoneQuietly;
}

}  // namespace kestrun::escapes
