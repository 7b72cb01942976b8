// The escapes that tell an application what the printer can do, and how the job is set up.
#include "driver/core/base/escapes/EscapeHandlers.h"
#include "driver/core/base/pdev/DriverLayer_Windows.h"
#include "driver/core/base/prtdev.h"
#include "printticket/PrintTicketService.h"

namespace kestrun::escapes {

// Works on a copy, so that blanking fields for this answer leaves the model's capabilities as they
// are.
int32_t QueryCapabilities(const EscapeCall& call) {
  CapabilitiesData answer = call.device.GetModel().GetCapabilities();
  // On such a device the application finds the line and box capabilities blank, whatever the model
  // states.
  if (call.device.IsColorWithoutFlag16()) {
    answer.line = {};
    answer.box = {};
  }
  return call.Answer(BytesOf(answer));
}

int32_t QueryDriverInfo(const EscapeCall& call) {
  return call.Answer(BytesOf(call.device.GetModel().GetDriverInfo()));
}

int32_t QueryManufacturerInfo(const EscapeCall& call) {
  return call.Answer(BytesOf(call.device.GetModel().GetManufacturerInfo()));
}

int32_t QueryClockCapabilities(const EscapeCall& call) {
  return call.Answer(BytesOf(call.device.GetModel().GetClockCapabilitiesRecord()));
}

// Sends the bytes that the capabilities hold, not the object around them as the neighbouring
// queries do.
int32_t QueryTemplateCapabilities(const EscapeCall& call) {
  return call.Answer(call.device.GetModel().GetTemplateCapabilities().bytes);
}

int32_t QueryMagStripeCapabilities(const EscapeCall& call) {
  return call.Answer(BytesOf(call.device.GetModel().GetMagStripeCapabilities()));
}

// The result itself is the answer. No buffer is looked at, so none is needed.
int32_t QueryWhiteOnBlackBackground(const EscapeCall& call) {
  return call.device.GetModel().GetWhiteOnBlackTextBackground();
}

// Both reserved codes get this record of 12 bytes: its own size in the first two, then ten zeros.
int32_t QueryReserved(const EscapeCall& call) {
  struct EmptyRecord {
    uint16_t size = sizeof(EmptyRecord);
    uint8_t reserved[10] = {};
  };
  return call.Answer(BytesOf(EmptyRecord{}));
}

// Packs three settings into one number. The tens tell plain from mirrored, and the units hold
// dmOrientation, 1 for portrait and 2 for landscape, plus 2 for a half turn. Plain portrait is 10
// + 1 = 11, and mirrored landscape with a half turn is 20 + 2 + 2 = 24.
int32_t QueryOrientation(const EscapeCall& call) {
  constexpr int32_t kPlain = 10;
  constexpr int32_t kMirrored = 20;
  constexpr int32_t kHalfTurn = 2;
  const PrivateDevmode& block = call.device.GetPrivateDevmode();
  const auto code =
      static_cast<uint16_t>((block.HasFlag(PrivateFlag::Mirror) ? kMirrored : kPlain) +
                            call.device.GetDriverLayer().GetDevmode()->dmOrientation +
                            (block.HasFlag(PrivateFlag::ReverseOrientation) ? kHalfTurn : 0));
  // The code goes out twice, in the buffer and as the result. If it cannot be stored, the call is
  // refused, even though the result alone could have carried it.
  return call.Store(BytesOf(code)) ? code : EscapeCall::kRefused;
}

// A driver's private data lies behind the public part of a DEVMODEW, so it is the last
// dmDriverExtra bytes of the whole. With a dmSize of 220 and 1000 extra bytes, the answer is bytes
// 220 to 1219.
int32_t QueryDriverExtra(const EscapeCall& call) {
  const DEVMODEW& devmode = *call.device.GetDriverLayer().GetDevmode();
  return call.Answer(GetDevmodeBytes(devmode).last(devmode.dmDriverExtra));
}

int32_t QueryJobOptions(const EscapeCall& call) {
  return call.Answer(BytesOf(call.device.GetJobOptions()));
}

int32_t QuerySurfaceKinds(const EscapeCall& call) {
  return call.Answer(BytesOf(call.device.GetSurfaceKindMasks()));
}

// Only the shared block shows whether the request was answered.
int32_t AnswerPrintTicket(const EscapeCall& call) {
  HandlePrintTicketRequest(&call.device.GetPrivateDevmode(), call.device.GetModel(),
                           ByteReader(call.input).BoundedWideTextAt(0));
  return EscapeCall::kDone;
}

}  // namespace kestrun::escapes
