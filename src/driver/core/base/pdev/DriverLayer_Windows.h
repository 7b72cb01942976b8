#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "driver/core/base/pdev/DriverLayer.h"
#include "driver/core/base/pdev/TextOutModifierQueue.h"
#include "fonts/datafonts/records/UTSerializationParameters.h"
#include "settings/job/devmode/DevmodeHolder.h"

namespace kestrun {

// The layer of a PDEV that the device sees: the job's DEVMODE, and what escapes leave behind for
// the next text or field.
class DriverLayer_Windows : public DriverLayer {
 public:
  // Keeps a copy, or none when `devmode` is shorter than it claims.
  void SetDevmode(ByteView devmode) { devmode_.CopyFrom(devmode); }
  const DevmodeHolder& GetDevmodeHolder() const { return devmode_; }
  // Neither is null once a device has been attached.
  DEVMODEW* GetDevmode() { return devmode_.GetDevmode(); }
  PrivateDevmode* GetPrivateDevmode() { return devmode_.GetPrivateDevmode(); }

  void AddTextOutModifier(const UTTextOutModifier& modifier) { modifiers_.Add(modifier); }
  std::optional<UTTextOutModifier> TakeTextOutModifier() { return modifiers_.Take(); }
  void ClearTextOutModifiers() { modifiers_.Clear(); }

  // The record's first word is its size.
  void SetSerializationParameters(ByteView record);
  // Hands them over, so that exactly one field gets each set.
  StdKestrun::shared_ptr<UTSerializationParameters> GetSerializationParameters() {
    return std::exchange(serialization_, nullptr);
  }

  // A value that an application may leave with the device context.
  void SetApplicationValue(uint64_t value) { application_value_ = value; }
  uint64_t GetApplicationValue() const { return application_value_; }

 private:
  DevmodeHolder devmode_;
  TextOutModifierQueue modifiers_;
  StdKestrun::shared_ptr<UTSerializationParameters> serialization_;
  uint64_t application_value_ = 0;
};

}  // namespace kestrun
