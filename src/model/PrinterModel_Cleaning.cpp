// What a model asks for in the cleaning of its printhead.
#include "model/PrinterModel.h"
#include "settings/printer/CleaningReminderSettings.h"

namespace kestrun {
namespace {

constexpr const char* kSection = "Maintenance";
// Tells a missing interval from one of 0.
constexpr int32_t kNoInterval = -1;
constexpr uint32_t kDefaultReminderMinutes = 1200;

// Counts pass through a signed integer, so a -1 in the database comes out as 4294967295.
uint32_t GetCount(const PrinterModel& model, const char* key, uint32_t fallback = 0) {
  return static_cast<uint32_t>(model.GetInt(kSection, key, static_cast<int32_t>(fallback)));
}

}  // namespace

bool PrinterModel::IsCleaningDriverInitiated() const {
  return SupportsCleaning() && GetBool(kSection, "Clean.DriverInitiated");
}

int32_t PrinterModel::GetCleaningInterval() const {
  return GetInt(kSection, "Clean.CleaningInterval", kNoInterval);
}

uint32_t PrinterModel::GetDefaultReminderCount() const {
  return GetCount(*this, "Clean.ReminderCount.Default");
}

uint32_t PrinterModel::GetMinimumReminderCount() const {
  // Without the keys for minimum and maximum, both equal the default. A model that gives only a
  // default of 500 thus pins the count: ValidateCleaningSettings turns 200 and 800 alike into 500.
  return GetCount(*this, "Clean.ReminderCount.Minimum", GetDefaultReminderCount());
}

uint32_t PrinterModel::GetMaximumReminderCount() const {
  return GetCount(*this, "Clean.ReminderCount.Maximum", GetDefaultReminderCount());
}

bool PrinterModel::AreRemindersEnabledByDefault() const {
  // A default count of 0 turns reminders off whatever the key says; only past that test does a
  // missing key mean enabled.
  return SupportsCleaning() && GetDefaultReminderCount() != 0 &&
         GetBool(kSection, "Clean.RemindersEnabledDefault", true);
}

uint32_t PrinterModel::GetReminderFrequencyMinutes() const {
  return GetCount(*this, "Clean.ReminderFrequencyMinutes", kDefaultReminderMinutes);
}

uint32_t PrinterModel::GetCleaningBlockCount() const {
  return GetCount(*this, "Clean.Block.Count");
}

bool PrinterModel::IsBlockRequiredWhenCountSourcePrinter() const {
  return GetBool(kSection, "Clean.Block.RequiredWhenCountSourcePrinter");
}

bool PrinterModel::CanDisableCleaningBlock() const {
  return GetBool(kSection, "Clean.Block.AllowDisable", true);
}

bool PrinterModel::IsCleaningBlockEnabledByDefault() const {
  return GetBool(kSection, "Clean.Block");
}

UsageCountSource PrinterModel::GetDefaultCleaningCountSource(bool skip_disabled) const {
  const OTypedArray<UsageCountSource> sources = GetCleaningCountSources();
  // Index 0 needs no check because the list is never empty. For "Disabled,Printer" a caller that
  // skips gets Printer; if Disabled stands alone, it is returned all the same.
  const bool skip = skip_disabled && sources[0] == UsageCountSource::Disabled && sources.size() > 1;
  return sources[skip ? 1 : 0];
}

OTypedArray<UsageCountSource> PrinterModel::GetCleaningCountSources() const {
  OTypedArray<UsageCountSource> sources;
  if (SupportsCleaning()) {
    // The order of the database is kept, since the first source is the default. Unknown names are
    // dropped.
    for (const OString& name : GetList(kSection, "Clean.CountSources")) {
      if (name == "Odometer") sources.Add(UsageCountSource::Odometer);
      if (name == "Printer") sources.Add(UsageCountSource::Printer);
      if (name == "Disabled") sources.Add(UsageCountSource::Disabled);
    }
  }
  // Covers a model without cleaning, a missing list and a list of unknown names only.
  if (sources.IsEmpty()) sources.Add(UsageCountSource::Disabled);
  return sources;
}

void PrinterModel::ResetCleaningSettings() const {
  CleaningReminderSettings settings;
  // Loaded first, so that values not reset below are written back as they were.
  settings.Load(GetPrinterRegistry());
  settings.SetReminderFrequency(GetReminderFrequencyMinutes());
  settings.SetRemindersEnabled(AreRemindersEnabledByDefault());
  settings.SetBlockEnabled(IsCleaningBlockEnabledByDefault());
  settings.SetReminderCount(GetDefaultReminderCount());
  settings.SetUsageDataSource(static_cast<uint32_t>(GetDefaultCleaningCountSource(false)));
  settings.Save(GetPrinterRegistry(), /*write_all=*/true);
}

void PrinterModel::ValidateCleaningSettings(CleaningReminderSettings& settings) const {
  auto source = static_cast<UsageCountSource>(settings.GetUsageDataSource());
  // A stored number that is no source of this model, such as 7, is replaced by the default. This
  // comes before the block rules, which depend on the corrected source.
  if (!GetCleaningCountSources().Contains(source)) source = GetDefaultCleaningCountSource(false);
  settings.SetUsageDataSource(static_cast<uint32_t>(source));

  // A model that has no block by default, or a block count of 0, never keeps one, even if the
  // settings ask for it. Otherwise the block is forced on when the printer counts and the model
  // requires it, and in the remaining cases the setting stands.
  if (!IsCleaningBlockEnabledByDefault() || IsCleaningBlockCountZero()) {
    settings.SetBlockEnabled(false);
  } else if (IsBlockRequiredWhenCountSourcePrinter() && source == UsageCountSource::Printer) {
    settings.SetBlockEnabled(true);
  }

  // With a minimum of 100 and a maximum of 1000, a count of 1500 becomes 1000, 50 becomes 100, and
  // 500 stays.
  if (const uint32_t maximum = GetMaximumReminderCount(); settings.GetReminderCount() > maximum) {
    settings.SetReminderCount(maximum);
  } else {
    settings.SetReminderCount(std::max(settings.GetReminderCount(), GetMinimumReminderCount()));
  }
}

}  // namespace kestrun
