#include "driver/core/dpl/stream/RfidConfiguration.h"

#include <algorithm>
#include <array>

#include "foundation/math/Arithmetic.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {
namespace {

constexpr std::string_view kCommand = "Kc";
constexpr const char* kEpcSetting = "Settings:RFID/EPC Data Size";
constexpr const char* kUserDataSetting = "Settings:RFID/User Data Size";

}  // namespace

struct RfidConfiguration::BankRule {
  std::string_view parameter;
  std::array<int32_t, 4> sizes;
};

RfidConfiguration::RfidConfiguration(const PrinterRegistry& registry)
    : verify_(registry.GetBool("Settings:RFID/Verify Written Data"_text, false) != 0) {
  if (!UsesCurrentSettings(registry)) return;
  epc_.configured = static_cast<int32_t>(registry.GetDword(kEpcSetting, BankSize::kDefault));
  user_data_.configured =
      static_cast<int32_t>(registry.GetDword(kUserDataSetting, BankSize::kDefault));
}

bool RfidConfiguration::UsesCurrentSettings(const PrinterRegistry& registry) {
  return registry.GetBool("Settings:RFID/Use Current Settings"_text, true) != 0;
}

void RfidConfiguration::BankSize::Require(size_t bytes) {
  required = std::max(required, SaturateToInt(static_cast<int64_t>(bytes) * 8));
}

void RfidConfiguration::SetParameters(std::string_view parameters) {
  command_.assign(kCommand).append(parameters);
}

void RfidConfiguration::FitSizes(const PrinterRegistry& registry) {
  Grow(user_data_, {"RIn", {96, 128, 256, 512}});
  Grow(epc_, {"RIN", {96, 128, 240, 480}});
  if (std::exchange(sizes_saved_, true)) return;
  registry.SetInt(kEpcSetting, epc_.configured);
  registry.SetInt(kUserDataSetting, user_data_.configured);
}

void RfidConfiguration::Grow(BankSize& size, const BankRule& rule) {
  if (size.required <= size.configured) return;
  const int32_t grown = *std::lower_bound(rule.sizes.begin(), rule.sizes.end() - 1, size.required);
  // Data that is longer than the largest size must not lengthen the command with every label.
  if (std::exchange(size.configured, grown) == grown) return;
  sizes_saved_ = false;
  if (command_.empty()) command_ = kCommand;
  command_.append(rule.parameter).append(std::to_string(grown)).append(";");
}

std::string_view RfidConfiguration::GetCommand() const {
  return std::string_view(command_).substr(0, command_.find_last_not_of(';') + 1);
}

}  // namespace kestrun
