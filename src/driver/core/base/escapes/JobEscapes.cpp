// The escapes with which an application says how its job is to be printed.
#include <algorithm>

#include "driver/core/base/escapes/EscapeHandlers.h"
#include "driver/core/base/escapes/EscapeRecords.h"
#include "driver/core/base/pdev/DriverLayer_Windows.h"
#include "driver/core/base/prtdev.h"

namespace kestrun::escapes {
namespace {

// Quantities that mean "until the operator stops it".
constexpr int32_t kUnlimited = -1;
// Only the two copy escapes take this value as unlimited. SetLabelCount knows just kUnlimited.
constexpr int32_t kUnlimitedCopies = -2;

// Splits a request into the unlimited flag and a count from 1 to the model's limit. With a limit
// of 99, 500 becomes 99 and 0 becomes 1, while -1 sets the flag and leaves a count of 1. Any other
// request clears the flag again.
void ApplyCopies(prtdev& device, int32_t copies) {
  device.GetApplicationState().copies_unlimited =
      copies == kUnlimited || copies == kUnlimitedCopies;
  const uint32_t limit = device.GetModel().GetCapabilityCopiesLimit();
  // The lower bound has to come first: std::min compares unsigned values, in which a negative
  // count would be huge. A limit of 0 in the model means that there is none.
  device.SetCopies(
      std::min<uint32_t>(std::max(copies, 1), limit != 0 ? limit : ModelRecord::kNoLimit));
}

}  // namespace

// Attaches the application as Attach does, but answers with a number of its own instead of kDone.
int32_t Greet(const EscapeCall& call) {
  constexpr int32_t kGreeting = 4;
  Attach(call);
  return kGreeting;
}

// Greet, SetJobFlags and UseStoredSerialNumbers come through here too, so an application that
// sends one of them counts as a label application without attaching first.
int32_t Attach(const EscapeCall& call) {
  call.device.GetApplicationState().label_application = true;
  return EscapeCall::kDone;
}

int32_t Acknowledge(const EscapeCall& /*call*/) { return EscapeCall::kDone; }

int32_t SetApplicationValue(const EscapeCall& call) {
  call.device.GetDriverLayer().SetApplicationValue(call.Read<uint64_t>());
  return EscapeCall::kDoneQuietly;
}

// Answers which of the given flags remain, and does not hand them to SetJobFlags: the application
// has to send the result itself. If VariableData and StaticFields come together, StaticFields is
// the one that goes.
int32_t FilterJobFlags(const EscapeCall& call) {
  Flags<JobFlag> flags(call.Read<uint16_t>());
  if (flags.Has(JobFlag::VariableData)) flags.Clear(JobFlag::StaticFields);
  // A restriction has the bit of the job flag that it rules out.
  flags.Clear(Flags<JobFlag>(LabelQuantityController::QueryCutCapability(call.device).GetRaw()));
  return static_cast<int32_t>(call.device.FilterOptionBits(flags).GetRaw());
}

int32_t SetJobFlags(const EscapeCall& call) {
  Attach(call);
  call.device.SetJobFlags(Flags<JobFlag>(call.Read<uint16_t>()));
  // Comes after SetJobFlags, so that the page flags are updated with the new job flags in place.
  call.device.UpdatePageFlags();
  return EscapeCall::kDone;
}

int32_t StartNextJob(const EscapeCall& call) {
  call.device.StartNextJob();
  return EscapeCall::kDone;
}

int32_t SetCopyCount(const EscapeCall& call) {
  // The buffer is optional, but one that is given must hold the 16-bit answer. The check comes
  // first, so a refused call leaves the copies as they were.
  if (call.HasOutput() && call.output.size() < sizeof(uint16_t)) return EscapeCall::kRefused;
  ApplyCopies(call.device, call.Read<int16_t>());
  // Read back from the device, so the application learns the count after ApplyCopies has limited
  // it, not the one that it asked for.
  call.Store(BytesOf(static_cast<uint16_t>(call.device.GetCopies())));
  return EscapeCall::kDone;
}

int32_t SetCopies(const EscapeCall& call) {
  ApplyCopies(call.device, call.Read<int32_t>());
  return EscapeCall::kDone;
}

// Reads the same four bytes twice, signed to recognize -1 and unsigned as the count. 0xFFFFFFFF
// thus sets the flag and a page count of 1, and 250 clears the flag and sets 250.
int32_t SetLabelCount(const EscapeCall& call) {
  const bool unlimited = call.Read<int32_t>() == kUnlimited;
  call.device.GetApplicationState().count_unlimited = unlimited;
  call.device.SetPageCount(unlimited ? 1 : call.Read<uint32_t>());
  return EscapeCall::kDone;
}

int32_t SetJobOptions(const EscapeCall& call) {
  call.device.SetJobOptions(call.Read<JobOptions>());
  return EscapeCall::kDoneQuietly;
}

// Replaces the whole set, so an option missing from the new value is off afterwards.
int32_t SetQuantityOptions(const EscapeCall& call) {
  call.device.GetApplicationState().options = call.Read<Flags<PrivateOption>>();
  return EscapeCall::kDoneQuietly;
}

// The table only ensures the two leading words. The length that the record states is checked here,
// and a refusal keeps the earlier template.
int32_t SetTemplate(const EscapeCall& call) {
  const auto record = call.ReadSizedRecord(EscapeCall::kTotalSizeOffset);
  if (!record) return EscapeCall::kRefused;
  call.device.GetApplicationState().template_record = TemplateRecord(*record);
  return EscapeCall::kDoneQuietly;
}

// The option is a negative one: markup is on unless NoMarkup is set. SwitchJobMarkup writes the
// same field, so the later of the two escapes decides.
int32_t SetJobMarkupOptions(const EscapeCall& call) {
  call.device.GetApplicationState().xml_markup =
      !call.Read<JobMarkupOptions>().options.Has(JobMarkupOptions::Option::NoMarkup);
  return EscapeCall::kDone;
}

int32_t SwitchJobMarkup(const EscapeCall& call) {
  call.device.GetApplicationState().xml_markup = call.Read<uint8_t>() != 0;
  return EscapeCall::kDone;
}

int32_t SetSurfaceKind(const EscapeCall& call) {
  call.device.SetCurrentSurfaceKind(call.Read<SurfaceKind>());
  return EscapeCall::kDoneQuietly;
}

}  // namespace kestrun::escapes
