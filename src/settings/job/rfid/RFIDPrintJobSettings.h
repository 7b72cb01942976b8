#pragma once

#include <optional>

#include "foundation/containers/Bytes.h"
#include "settings/job/rfid/RFIDSecuritySettings.h"

namespace kestrun {

// The key to a tag's memory block, with the two numbers that the application sent with it.
struct RFIDMemoryKeyRecord {
  uint32_t first_value = 0;
  uint32_t second_value = 0;
  OString key;
};

// The tag security that an application hands over for one job, in place of the printer's own.
class RFIDPrintJobSettings {
 public:
  // The escape's answers.
  static constexpr int32_t kAccepted = 0;
  static constexpr int32_t kRejected = -1;

  // Forgets the earlier record even when this one is rejected.
  int32_t Parse(ByteView record);

  bool HasSettings() const { return settings_.has_value(); }
  // Each is null unless the last record was of its kind.
  RFIDSecuritySettings* GetSettings() { return settings_ ? &*settings_ : nullptr; }
  const RFIDMemoryKeyRecord* GetMemoryKey() const { return memory_key_ ? &*memory_key_ : nullptr; }

 private:
  std::optional<RFIDSecuritySettings> settings_;
  std::optional<RFIDMemoryKeyRecord> memory_key_;
};

}  // namespace kestrun
