// The escapes that send the printer bytes or commands, and those that only its language knows.
#include "driver/core/base/escapes/EscapeHandlers.h"
#include "driver/core/base/prtdev.h"

namespace kestrun::escapes {

// Serves both passthrough codes. The count is checked before the page is ended, so a refused
// record does not cut a page in two. The answer is the number of bytes taken, not kDone.
int32_t Passthrough(const EscapeCall& call) {
  const auto data = call.ReadCountedBytes();
  if (!data) return EscapeCall::kRefused;
  call.device.EndPage();
  call.device.AppendPassthroughData(*data);
  return static_cast<int32_t>(data->size());
}

int32_t WriteRawOutput(const EscapeCall& call) {
  const auto data = call.ReadCountedBytes();
  if (!data) return EscapeCall::kRefused;
  // Must precede the write, because the bytes go straight into the stream here and not through
  // AppendPassthroughData.
  call.device.StartRawOutput();
  call.device.GetStream().Write(*data);
  return static_cast<int32_t>(data->size());
}

int32_t CancelBatch(const EscapeCall& call) {
  call.device.SendPrinterControlCommands();
  return EscapeCall::kDone;
}

int32_t SetUpPrinter(const EscapeCall& call) {
  call.device.SetupPage();
  return EscapeCall::kDone;
}

// Unlike the three record escapes below, this one hands the device's own result back to the
// application.
int32_t PassLanguageValue(const EscapeCall& call) {
  return call.device.HandleEscape12002(call.Read<uint16_t>());
}

// The table asks for a single byte, so any further check of the record's length is up to the
// device's handler. The answer is kDone whatever that handler makes of it.
int32_t PassLanguageRecord1(const EscapeCall& call) {
  call.device.HandleEscape15021(call.input);
  return EscapeCall::kDone;
}

int32_t PassLanguageRecord2(const EscapeCall& call) {
  call.device.HandleEscape15022(call.input);
  return EscapeCall::kDone;
}

int32_t PassLanguageRecord3(const EscapeCall& call) {
  call.device.HandleEscape15023(call.input);
  return EscapeCall::kDone;
}

}  // namespace kestrun::escapes
