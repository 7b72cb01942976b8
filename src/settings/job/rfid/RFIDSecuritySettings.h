#pragma once

#include <array>

#include "foundation/text/OString.h"

namespace kestrun {

class PrinterRegistry;

// The parts of a tag's memory that can be locked one by one.
enum class RFIDMemoryBank { Epc, User, Tid, AccessPassword, KillPassword };

// How the tags that a printer writes are locked, and with which passwords. The passwords are
// stored under Windows' data protection and must never reach a log.
class RFIDSecuritySettings {
 public:
  static constexpr size_t kBankCount = 5;

  // What an application can set for one job.
  struct TagAccess {
    std::array<uint32_t, kBankCount> modes{};
    OString lock_password;
    OString unlock_password;
    OString kill_password;
    bool set_kill_password = false;
  };

  RFIDSecuritySettings() = default;
  explicit RFIDSecuritySettings(TagAccess access) : access_(std::move(access)) {}

  void Load(const PrinterRegistry& registry);
  // Leaves alone a stored password that this machine cannot read, or cannot replace safely.
  void Save(const PrinterRegistry& registry) const;

  // 0 leaves the bank as it is, 1 locks it, 0x10001 locks it for good.
  uint32_t GetAccess(RFIDMemoryBank bank) const { return access_.modes[static_cast<size_t>(bank)]; }
  const OString& GetLockPassword() const { return access_.lock_password; }
  const OString& GetUnlockPassword() const { return access_.unlock_password; }
  const OString& GetKillPassword() const { return access_.kill_password; }
  bool GetSetKillPassword() const { return access_.set_kill_password; }
  uint32_t GetIso15693Eas() const { return iso15693_eas_; }
  uint32_t GetPermalockMode() const { return permalock_mode_; }
  uint32_t GetStartingLockSection() const { return starting_lock_section_; }
  uint32_t GetNumberOfSections() const { return number_of_sections_; }
  bool GetWriteProtocolControl() const { return write_protocol_control_; }
  uint32_t GetWritePCAction() const { return write_pc_action_; }

  // Set while the printer has yet to be told of these settings.
  bool GetSecuritySettingsChanged() const { return security_settings_changed_; }
  void SetSecuritySettingsChanged(bool changed) { security_settings_changed_ = changed; }

 private:
  TagAccess access_;
  // Set for a password that is stored but could not be read: saving would destroy it.
  bool lock_password_unreadable_ = false;
  bool unlock_password_unreadable_ = false;
  bool kill_password_unreadable_ = false;
  bool security_settings_changed_ = false;
  uint32_t iso15693_eas_ = 0;
  uint32_t permalock_mode_ = 0;
  uint32_t starting_lock_section_ = 0;
  uint32_t number_of_sections_ = 0;
  bool write_protocol_control_ = true;
  uint32_t write_pc_action_ = 0;
};

}  // namespace kestrun
