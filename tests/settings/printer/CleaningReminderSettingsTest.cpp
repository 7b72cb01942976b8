/*
 * Checks which cleaning values Save writes after Load, depending on what the registry held, what
 * the setters changed and whether write_all is set.
 */
#include "settings/printer/CleaningReminderSettings.h"

#include "tests/settings/printer/support/PrinterTest.h"

namespace kestrun {
namespace {

using standin::RegistryValue;

class CleaningReminders : public PrinterTest {
 protected:
  std::optional<RegistryValue> Stored(std::u16string_view name) const {
    return standin::GetRegistryValue(key_, name);
  }

  const std::u16string key_ = standin::PrinterDataKey() + u"\\Settings\\Cleaning";
  CleaningReminderSettings settings_;
};

TEST_F(CleaningReminders, WritesOutTheDefaultsOfAbsentAndMisshapenValues) {
  // A single binary byte where a DWORD belongs counts as absent, so the default 240 replaces it
  // even without write_all.
  standin::SetRegistryValue(key_, u"Reminder Frequency", RegistryValue::Binary({5}));
  settings_.Load(Registry());
  settings_.Save(Registry(), /*write_all=*/false);

  EXPECT_EQ(Stored(u"Reminders Enabled"), RegistryValue::Binary({0}));
  EXPECT_EQ(Stored(u"Block Enabled"), RegistryValue::Binary({0}));
  EXPECT_EQ(Stored(u"Reminder Frequency"), RegistryValue::Dword(240));
  EXPECT_EQ(Stored(u"Reminder Count"), RegistryValue::Dword(1));
  EXPECT_EQ(Stored(u"Usage Data Source"), RegistryValue::Dword(0));
  // Unlike the values above, an absent time is not written out.
  EXPECT_EQ(Stored(u"Last Reminder Time"), std::nullopt);
}

TEST_F(CleaningReminders, WritesOnlyWhatChangedUnlessAskedForAll) {
  standin::SetRegistryValue(key_, u"Block Enabled", RegistryValue::Binary({7}));
  standin::SetRegistryValue(key_, u"Reminder Frequency", RegistryValue::Dword(60));
  standin::SetRegistryValue(key_, u"Reminder Count", RegistryValue::Dword(2));
  standin::SetRegistryValue(key_, u"Last Reminder Time", RegistryValue::Binary({1, 2}));
  settings_.Load(Registry());
  EXPECT_TRUE(settings_.GetBlockEnabled());
  // The two stored bytes are read as the low end of a little-endian number: 1 + 2 * 256 = 0x0201.
  EXPECT_EQ(settings_.GetLastReminderTime(), 0x0201U);
  // With the key gone, a value that exists after Save must have been written by it.
  standin::RemoveRegistryKey(key_);

  // Sets the value that was loaded, so it does not count as a change and is not written below.
  settings_.SetReminderFrequency(60);
  settings_.SetReminderCount(3);
  settings_.SetLastReminderTime(9);
  settings_.Save(Registry(), /*write_all=*/false);
  EXPECT_EQ(Stored(u"Reminder Frequency"), std::nullopt);
  EXPECT_EQ(Stored(u"Reminder Count"), RegistryValue::Dword(3));
  EXPECT_EQ(Stored(u"Last Reminder Time"), RegistryValue::Binary({9, 0, 0, 0, 0, 0, 0, 0}));

  settings_.Save(Registry(), /*write_all=*/true);
  EXPECT_EQ(Stored(u"Reminder Frequency"), RegistryValue::Dword(60));
}

}  // namespace
}  // namespace kestrun
