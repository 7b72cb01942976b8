#include "settings/printer/CleaningReminderSettings.h"

#include "settings/printer/PrinterRegistry.h"

namespace kestrun {
namespace {

constexpr uint32_t kDefaultFrequencyMinutes = 240;
constexpr uint32_t kDefaultReminderCount = 1;

}  // namespace

template <typename T>
void CleaningReminderSettings::Item<T>::Load(const PrinterRegistry& registry, T default_value) {
  std::conditional_t<std::is_same_v<T, bool>, uint8_t, T> stored = 0;
  changed = registry.ReadValue(path, WritableBytesOf(stored)) != sizeof stored;
  value = changed ? default_value : static_cast<T>(stored);
}

template <typename T>
void CleaningReminderSettings::Item<T>::Save(const PrinterRegistry& registry,
                                             bool even_if_unchanged) {
  if (!changed && !even_if_unchanged) return;
  registry.WriteValue(path, BytesOf(value), std::is_same_v<T, uint32_t> ? REG_DWORD : REG_BINARY);
  changed = false;
}

void CleaningReminderSettings::Load(const PrinterRegistry& registry) {
  last_reminder_time_ = {last_reminder_time_.path};
  registry.GetBinary(last_reminder_time_.path, WritableBytesOf(last_reminder_time_.value));

  reminders_enabled_.Load(registry, false);
  reminder_frequency_.Load(registry, kDefaultFrequencyMinutes);
  block_enabled_.Load(registry, false);
  reminder_count_.Load(registry, kDefaultReminderCount);
  usage_data_source_.Load(registry, 0);
}

void CleaningReminderSettings::Save(const PrinterRegistry& registry, bool write_all) {
  // A time is never written out as a default, and once set it is written until the next Load.
  if (last_reminder_time_.changed) {
    registry.SetBinary(last_reminder_time_.path, BytesOf(last_reminder_time_.value));
  }

  reminders_enabled_.Save(registry, write_all);
  reminder_frequency_.Save(registry, write_all);
  block_enabled_.Save(registry, write_all);
  reminder_count_.Save(registry, write_all);
  usage_data_source_.Save(registry, write_all);
}

}  // namespace kestrun
