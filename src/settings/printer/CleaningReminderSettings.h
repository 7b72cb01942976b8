#pragma once

#include <cstdint>

namespace kestrun {

class PrinterRegistry;

// When a queue reminds its user to clean the printhead, and whether it stops printing until then.
// Remembers which values differ from those stored, so that only they need to be written.
class CleaningReminderSettings {
 public:
  // An absent value takes its default and counts as changed.
  void Load(const PrinterRegistry& registry);
  void Save(const PrinterRegistry& registry, bool write_all);

  bool GetRemindersEnabled() const { return reminders_enabled_.value; }
  bool GetBlockEnabled() const { return block_enabled_.value; }
  uint32_t GetReminderFrequency() const { return reminder_frequency_.value; }
  uint32_t GetReminderCount() const { return reminder_count_.value; }
  uint32_t GetUsageDataSource() const { return usage_data_source_.value; }
  uint64_t GetLastReminderTime() const { return last_reminder_time_.value; }

  void SetRemindersEnabled(bool enabled) { reminders_enabled_.Set(enabled); }
  void SetBlockEnabled(bool enabled) { block_enabled_.Set(enabled); }
  void SetReminderFrequency(uint32_t minutes) { reminder_frequency_.Set(minutes); }
  void SetReminderCount(uint32_t count) { reminder_count_.Set(count); }
  void SetUsageDataSource(uint32_t source) { usage_data_source_.Set(source); }
  void SetLastReminderTime(uint64_t time) { last_reminder_time_.Set(time); }

 private:
  template <typename T>
  struct Item {
    void Set(T new_value) {
      changed = changed || value != new_value;
      value = new_value;
    }
    void Load(const PrinterRegistry& registry, T default_value);
    void Save(const PrinterRegistry& registry, bool even_if_unchanged);

    const char* path;
    T value{};
    bool changed = false;
  };

  Item<bool> reminders_enabled_{"Settings:Cleaning/Reminders Enabled"};
  Item<bool> block_enabled_{"Settings:Cleaning/Block Enabled"};
  Item<uint32_t> reminder_frequency_{"Settings:Cleaning/Reminder Frequency"};
  Item<uint32_t> reminder_count_{"Settings:Cleaning/Reminder Count"};
  Item<uint32_t> usage_data_source_{"Settings:Cleaning/Usage Data Source"};
  Item<uint64_t> last_reminder_time_{"Settings:Cleaning/Last Reminder Time"};
};

}  // namespace kestrun
