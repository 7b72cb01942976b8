#include "settings/job/rfid/RFIDSecuritySettings.h"

#include "settings/job/rfid/StoredPassword.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {
namespace {

// Only ever read: the default of the lock and unlock passwords.
constexpr char kAccessPassword[] = "Settings:RFID/Access Password";
constexpr char kLockPassword[] = "Settings:RFID/Lock Password";
constexpr char kUnlockPassword[] = "Settings:RFID/Unlock Password";
constexpr char kKillPassword[] = "Settings:RFID/Kill Password";
constexpr char kSetKillPassword[] = "Settings:RFID/Set Kill Password";
// By RFIDMemoryBank.
constexpr const char* kAccessModes[RFIDSecuritySettings::kBankCount] = {
    "Settings:RFID/EPC Access",    "Settings:RFID/User Access", "Settings:RFID/TID Access",
    "Settings:RFID/Access Access", "Settings:RFID/Kill Access",
};
constexpr char kSettingsChanged[] = "Settings:RFID/Security Settings Changed";
constexpr char kIso15693Eas[] = "Settings:RFID/ISO15693 EAS";
constexpr char kPermalockMode[] = "Settings:RFID/Permalock Mode";
constexpr char kStartingLockSection[] = "Settings:RFID/Starting Lock Section";
constexpr char kNumberOfSections[] = "Settings:RFID/Number of Sections";
constexpr char kWriteProtocolControl[] = "Settings:RFID/Write Protocol Control";
constexpr char kWritePCAction[] = "Settings:RFID/Write PC Action";

}  // namespace

void RFIDSecuritySettings::Load(const PrinterRegistry& registry) {
  const StoredPassword access = ReadPassword(registry, kAccessPassword);
  const StoredPassword lock = ReadPassword(registry, kLockPassword, access);
  const StoredPassword unlock = ReadPassword(registry, kUnlockPassword, access);
  const StoredPassword kill = ReadPassword(registry, kKillPassword);
  access_.lock_password = lock.text;
  access_.unlock_password = unlock.text;
  access_.kill_password = kill.text;
  lock_password_unreadable_ = lock.unreadable;
  unlock_password_unreadable_ = unlock.unreadable;
  kill_password_unreadable_ = kill.unreadable;

  access_.set_kill_password = registry.GetBool(kSetKillPassword, false) != 0;
  for (size_t bank = 0; bank < kBankCount; ++bank) {
    access_.modes[bank] = registry.GetDword(kAccessModes[bank], 0);
  }
  security_settings_changed_ = registry.GetBool(kSettingsChanged, false) != 0;
  iso15693_eas_ = registry.GetDword(kIso15693Eas, 0);
  permalock_mode_ = registry.GetDword(kPermalockMode, 0);
  starting_lock_section_ = registry.GetDword(kStartingLockSection, 0);
  number_of_sections_ = registry.GetDword(kNumberOfSections, 0);
  write_protocol_control_ = registry.GetBool(kWriteProtocolControl, true) != 0;
  write_pc_action_ = registry.GetDword(kWritePCAction, 0);
}

void RFIDSecuritySettings::Save(const PrinterRegistry& registry) const {
  if (!lock_password_unreadable_) WritePassword(registry, kLockPassword, GetLockPassword());
  if (!unlock_password_unreadable_) WritePassword(registry, kUnlockPassword, GetUnlockPassword());
  if (!kill_password_unreadable_) WritePassword(registry, kKillPassword, GetKillPassword());

  registry.SetBool(kSetKillPassword, access_.set_kill_password);
  for (size_t bank = 0; bank < kBankCount; ++bank) {
    registry.SetDword(kAccessModes[bank], access_.modes[bank]);
  }
  registry.SetBool(kSettingsChanged, security_settings_changed_);
  registry.SetDword(kIso15693Eas, iso15693_eas_);
  registry.SetDword(kPermalockMode, permalock_mode_);
  registry.SetDword(kStartingLockSection, starting_lock_section_);
  registry.SetDword(kNumberOfSections, number_of_sections_);
  registry.SetBool(kWriteProtocolControl, write_protocol_control_);
  registry.SetDword(kWritePCAction, write_pc_action_);
}

}  // namespace kestrun
