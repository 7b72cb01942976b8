// The escapes that say what becomes of the texts that an application draws after them.
#include "driver/core/base/escapes/EscapeHandlers.h"
#include "driver/core/base/escapes/EscapeRecords.h"
#include "driver/core/base/pdev/DriverLayer_Windows.h"
#include "driver/core/base/prtdev.h"

namespace kestrun::escapes {

// Sets both fields on every call, so a value with neither flag brings back ordinary text handling.
int32_t SetTextHandling(const EscapeCall& call) {
  const auto handling = call.Read<Flags<TextHandling>>();
  ApplicationState& application = call.device.GetApplicationState();
  // HasAny lets any single bit of Ignore suffice.
  application.ignore_text = handling.HasAny(TextHandling::Ignore);
  application.keep_whole_text = handling.Has(TextHandling::KeepWhole);
  return EscapeCall::kDone;
}

// The new set replaces the old one; a value of 0 leaves no marker active.
int32_t SetMarkupMarkers(const EscapeCall& call) {
  call.device.GetApplicationState().markers = call.Read<Flags<MarkupMarker>>();
  return EscapeCall::kDoneQuietly;
}

int32_t SetReadingOrder(const EscapeCall& call) {
  const auto record = call.ReadSizedRecord(EscapeCall::kTotalSizeOffset);
  if (!record) return EscapeCall::kRefused;
  // Copies the bytes, because the record lies in the caller's input while the setting has to
  // outlast this call.
  call.device.GetApplicationState().reading_order_record.assign(record->begin(), record->end());
  return EscapeCall::kDoneQuietly;
}

int32_t AddTextModifier(const EscapeCall& call) {
  call.device.GetDriverLayer().AddTextOutModifier(call.Read<UTTextOutModifier>());
  return EscapeCall::kDone;
}

// This record states its length in the default place, not at kTotalSizeOffset as the template and
// reading order do. One word of input is therefore enough for the dispatcher, where those two need
// two.
int32_t SetSerialization(const EscapeCall& call) {
  const auto record = call.ReadSizedRecord();
  if (!record) return EscapeCall::kRefused;
  call.device.GetDriverLayer().SetSerializationParameters(*record);
  return EscapeCall::kDone;
}

// Attaches first, so stored serial numbers can be asked for without an earlier Greet or Attach.
int32_t UseStoredSerialNumbers(const EscapeCall& call) {
  Attach(call);
  call.device.GetApplicationState().serial_substitution = true;
  return EscapeCall::kDoneQuietly;
}

}  // namespace kestrun::escapes
