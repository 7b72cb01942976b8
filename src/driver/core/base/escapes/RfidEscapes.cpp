// The escapes with which an application prepares the data and the security of RFID tags.
#include <algorithm>

#include "driver/core/base/escapes/EscapeHandlers.h"
#include "driver/core/base/escapes/RfidTables.h"
#include "driver/core/base/prtdev.h"

namespace kestrun::escapes {

int32_t QueryRfidCapabilities(const EscapeCall& call) {
  RFIDCapabilities answer = call.device.GetModel().GetRFIDCapabilities();
  call.device.MarkRfidPermalock(answer);
  return call.Answer(BytesOf(answer));
}

int32_t WriteRfidTagTypeNames(const EscapeCall& call) {
  return call.Answer(BuildRfidTagTypeNames());
}

// A buffer that is larger than the answer holds zeros behind it.
int32_t WriteEpcEncodings(const EscapeCall& call) {
  const Bytes answer = BuildEpcEncodings(call.Read<Flags<RFIDTagType>>());
  if (call.HasOutput() && call.output.size() >= answer.size())
    std::fill(call.output.begin(), call.output.end(), uint8_t{0});
  return call.Answer(answer);
}

int32_t EncodeRfidData(const EscapeCall& call) {
  return call.device.EncodeRfidData(call.input, call.output);
}

int32_t SetRfidJobSettings(const EscapeCall& call) {
  return call.device.SetRfidJobSettings(call.input);
}

}  // namespace kestrun::escapes
