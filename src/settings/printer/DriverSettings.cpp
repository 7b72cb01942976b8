#include "settings/printer/DriverSettings.h"

#include <optional>

#include "foundation/resources/OPropertySet.h"
#include "foundation/system/OCriticalSection.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {

// The cache behind a DriverSettings. Numbers and flags are kept as decimal text.
class DriverSettingsCore {
 public:
  void SetPrinter(const PrinterRegistry& registry) {
    const OAutoLock lock(lock_);
    values_.RemoveAll();
    registry_.emplace(registry).SetBasePath("Settings:"_text);
  }

  // The key's value, which `read` takes from the registry the first time. Nothing, and nothing is
  // remembered, while no printer is set or the registry's mutex cannot be had.
  template <typename Reader>
  std::optional<OString> Get(const OString& key, Reader read) {
    const OAutoLock lock(lock_);
    if (IsLoaded(key)) return Find(key);
    if (!registry_) return std::nullopt;
    const OAutoLock registry_lock(registry_->GetMutex());
    if (!registry_lock.IsLocked()) return std::nullopt;
    OString value = values_.SetAt(key, read(*registry_));
    MarkLoaded(key);
    return value;
  }

 private:
  // Each value that has been read has a mark beside it, under its key and ":Loaded".
  static OString LoadedKey(const OString& key) { return key + ":Loaded"; }
  bool IsLoaded(const OString& key) const { return values_.GetInt(LoadedKey(key), 0) != 0; }
  void MarkLoaded(const OString& key) { values_.SetInt(LoadedKey(key), 1); }

  std::optional<OString> Find(const OString& key) const {
    const OString* value = values_.Find(key);
    return value ? std::optional<OString>(*value) : std::nullopt;
  }

  OCriticalSection lock_;  // Guards what follows.
  std::optional<PrinterRegistry> registry_;
  OPropertySet values_;
};

DriverSettings::DriverSettings() : core_(std::make_unique<DriverSettingsCore>()) {}

DriverSettings::DriverSettings(const PrinterRegistry& registry) : DriverSettings() {
  SetPrinter(registry);
}

DriverSettings::~DriverSettings() = default;

void DriverSettings::SetPrinter(const PrinterRegistry& registry) { core_->SetPrinter(registry); }

OString DriverSettings::GetString(const OString& key, const OString& default_value) const {
  const auto read = [&](const ORegistry& registry) {
    return registry.GetString(key, default_value);
  };
  return core_->Get(key, read).value_or(default_value);
}

int32_t DriverSettings::GetDword(const OString& key) const {
  const auto text = core_->Get(key, [&](const ORegistry& registry) {
    return OString::FromInt(static_cast<int32_t>(registry.GetDword(key, 0)));
  });
  return text ? text->ToInt() : 0;
}

bool DriverSettings::GetBool(const OString& key, bool default_value) const {
  const auto text = core_->Get(key, [&](const ORegistry& registry) {
    return OString::FromInt(registry.GetBool(key, default_value) != 0);
  });
  return text ? text->ToInt() != 0 : default_value;
}

char DriverSettings::GetFunctionCharacter() const {
  return *GetString("Function Character"_text, "^").GetNarrowText();
}

bool DriverSettings::GetDisableCopiesLimit() const {
  return GetBool("Disable Copies Limit"_text, false);
}

bool DriverSettings::GetDataFontsOfficeCompatibility() const {
  return GetBool("Data Fonts/Office Compatibility"_text, true);
}

bool DriverSettings::GetDisableUserDefinedPaperSize() const {
  return GetBool("Disable User Defined PaperSize"_text, false);
}

bool DriverSettings::GetDisableSharedPaperSize() const {
  return GetBool("Disable Shared PaperSize"_text, false);
}

bool DriverSettings::GetSpecificationsOverride() const {
  return GetBool("Specifications/Override"_text, false);
}

int32_t DriverSettings::GetSpecificationsXResolution() const {
  return GetDword("Specifications/X Resolution"_text);
}

int32_t DriverSettings::GetSpecificationsYResolution() const {
  return GetDword("Specifications/Y Resolution"_text);
}

int32_t DriverSettings::GetSpecificationsPrintableWidth() const {
  return GetDword("Specifications/Printable Width"_text);
}

int32_t DriverSettings::GetSpecificationsTracking() const {
  return GetDword("Specifications/Tracking"_text);
}

int32_t DriverSettings::GetSpecificationsMinimumPageWidth() const {
  return GetDword("Specifications/Minimum Page Width"_text);
}

int32_t DriverSettings::GetSpecificationsMaximumPageWidth() const {
  return GetDword("Specifications/Maximum Page Width"_text);
}

int32_t DriverSettings::GetSpecificationsMinimumPageLength() const {
  return GetDword("Specifications/Minimum Page Length"_text);
}

int32_t DriverSettings::GetSpecificationsMaximumPageLength() const {
  return GetDword("Specifications/Maximum Page Length"_text);
}

}  // namespace kestrun
