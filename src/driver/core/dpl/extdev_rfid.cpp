// The RFID encoder's settings, which the job set-up prepares and the next label takes along.
#include <string>
#include <utility>

#include "driver/core/dpl/extdev.h"
#include "foundation/math/Micrometres.h"

namespace kestrun {
namespace {

std::string MakeParameter(std::string_view name, std::string_view value) {
  return std::string(name).append(value).append(";");
}

std::string BuildEncoderParameters(const PrinterRegistry& registry) {
  const auto position =
      static_cast<int32_t>(registry.GetBinaryDword("Settings:RFID/Transponder Position", 0));
  const uint32_t retries = registry.GetDword("Settings:RFID/Retries Per Label", 0);
  const bool erase = registry.GetBool("Settings:RFID/Erase On Error", false) != 0;
  return MakeParameter("RIP", FormatFixedNumber(position / kMicrometresPerHundredth, 3)) +
         MakeParameter("RIR", std::to_string(retries)) + MakeParameter("RIE", erase ? "E" : "D");
}

std::string_view GetLockAction(uint32_t access) {
  constexpr uint32_t kLock = 1;
  constexpr uint32_t kLockForGood = 0x10001;
  switch (access) {
    case kLock: return "2";
    case kLockForGood: return "3";
    default: return "0";
  }
}

std::string BuildSecurityParameters(const RFIDSecuritySettings& security,
                                    const PrinterModel& model) {
  std::string parameters;
  const uint32_t access = security.GetAccess(RFIDMemoryBank::Epc);
  if (access != 0 && model.GetRFIDEntry8Flags().Has(EPCGen2Option::Security))
    parameters = MakeParameter("RIG", GetLockAction(access));
  if (!security.GetLockPassword().IsEmpty())
    parameters += MakeParameter("RIC", security.GetLockPassword().Narrow());
  if (security.GetSetKillPassword())
    parameters += MakeParameter("RIK", security.GetKillPassword().Narrow());
  return parameters;
}

}  // namespace

void extdev::SendRfidSettings() {
  if (!GetModel().SupportsRFID()) return;
  const RFIDSecuritySettings& security = GetRfidSettings();
  const bool use_current = RfidConfiguration::UsesCurrentSettings(GetPrinterSettings());
  if (use_current && !security.GetSecuritySettingsChanged()) return;

  std::string parameters = use_current ? "" : BuildEncoderParameters(GetPrinterSettings());
  state_.unsent_security.reset();
  if (security.GetSecuritySettingsChanged()) {
    parameters += BuildSecurityParameters(security, GetModel());
    state_.unsent_security = security;
  }
  GetWriter().GetRfidConfiguration().SetParameters(parameters);
}

// The passwords are sent only while they are marked as changed, so the mark stays until the spooler
// has them. The copy is saved, as the job's settings may by now be the application's own.
void extdev::ConfirmRfidSecuritySent() {
  if (!state_.unsent_security || GetPassthroughSettings().text_only) return;
  GetStream().Flush();
  CheckOutput();
  state_.unsent_security->SetSecuritySettingsChanged(false);
  state_.unsent_security->Save(GetPrinterSettings());
  state_.unsent_security.reset();
  GetRfidSettings().SetSecuritySettingsChanged(false);
}

}  // namespace kestrun
