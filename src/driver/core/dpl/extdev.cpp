#include "driver/core/dpl/extdev.h"

#include <algorithm>
#include <utility>

#include "driver/core/dpl/CacheEngine.h"

namespace kestrun {
namespace {

constexpr std::pair<MediaMode, PostPrintAction> kActions[] = {
    {MediaMode::Cut, PostPrintAction::Cut},
    {MediaMode::Pause, PostPrintAction::Pause},
    {MediaMode::CutPause, PostPrintAction::CutPause},
    {MediaMode::PartialCut, PostPrintAction::PartialCut},
    {MediaMode::PartialCutPause, PostPrintAction::PartialCutPause},
};

int32_t GetActionInterval(const DplJobSettings& settings) {
  switch (settings.cut_interval) {
    case CutInterval::EveryLabel: return 1;
    case CutInterval::EndOfJob: return JobOptions::kAtEndOfJob;
    case CutInterval::AfterCopies: return JobOptions::kAfterCopies;
    default: return static_cast<int32_t>(settings.cut_count);
  }
}

void SetAction(DplJobSettings& settings, const JobOptions& options) {
  const auto* known =
      std::find_if(std::begin(kActions), std::end(kActions),
                   [&options](const auto& row) { return row.second == options.GetAction(); });
  if (known == std::end(kActions)) {
    settings.media_mode = MediaMode::TearOff;
    settings.cut_interval = CutInterval::EveryLabel;
    settings.cut_count = 1;
    return;
  }
  settings.media_mode = known->first;
  if (options.interval == JobOptions::kAfterCopies) {
    settings.cut_interval = CutInterval::AfterCopies;
  } else if (options.interval == JobOptions::kAtEndOfJob) {
    settings.cut_interval = CutInterval::EndOfJob;
  } else {
    settings.cut_interval = CutInterval::Count;
    settings.cut_count = static_cast<uint32_t>(options.interval);
  }
}

}  // namespace

std::unique_ptr<extdev> extdev::Create(PrinterModel& model) {
  auto* dpl_model = dynamic_cast<extmodel*>(&model);
  return dpl_model ? std::make_unique<extdev>(*dpl_model) : nullptr;
}

extdev::extdev(extmodel& model)
    : prtdev(model, std::make_unique<extstream>(), std::make_unique<CacheEngine>()) {}

CacheEngine& extdev::GetCache() const { return static_cast<CacheEngine&>(*GetCacheEngine()); }

void extdev::Enable() {
  prtdev::Enable();
  DplJobSettings::Validate(GetPrivateDevmode(), GetDplModel(), GetPrinterSettings(),
                           /*allow_zero_count=*/true);
}

void extdev::SwapLanguageState(prtdev& other) { std::swap(state_, AsDpl(other).state_); }

void extdev::ResetPageState() {
  GetWriter().ResetForJob(GetDplModel(), GetDplModel().Has(DplFeature::FormatAttribute));
  state_ = {};
}

void extdev::SendPrinterControlCommands() {
  GetWriter().WriteSohC();
  GetWriter().WriteSohB();
}

void extdev::JobStarted() {
  state_ = {};
  if (IsBootloader()) return;
  if (GetDplModel().IsSNBCBPLA()) GetWriter().GetTracker().WriteJobStart(GetWriter());
  ReserveScalingBuffer();
  GetWriter().SetTemporaryModuleUsed(false);
  WriteCommandString(CommandString::JobStart);
}

// The printer remembers this, so it is sent once. It counts in blocks of 4 KB, the setting in KB.
void extdev::ReserveScalingBuffer() {
  constexpr const char* kSetting = "Settings:Scaling Buffer";
  constexpr uint32_t kKilobytes = 60;
  const extmodel& model = GetDplModel();
  if (!model.Has(DplFeature::ConfigureMemory) ||
      !model.Has(DplFeature::ScalableFontsMemoryCommand) ||
      GetPrinterSettings().QueryValueSize(kSetting)) {
    return;
  }
  GetWriter().WriteStx("KS15").EndLine();
  GetPrinterSettings().SetDword(kSetting, kKilobytes);
}

void extdev::WriteJobEnd() {
  if (IsBootloader()) return;
  extstream& writer = GetWriter();
  CacheEngine& cache = GetCache();
  if (GetDplModel().IsSNBCBPLA()) writer.GetTracker().WriteJobEnd(writer);
  if (writer.WriteJobEnd(GetJobSettings(), !GetDplModel().CanDeleteStoredObjects(),
                         cache.GetNonCachingModule())) {
    // The cache has ended its job by now, and saved what was still in the module.
    cache.ForgetNonCachingModule();
    if (!IsOracleXmlTemplate()) cache.SaveSettings(GetPrinterSettings());
  }
  WriteCommandString(CommandString::JobEnd);
  WriteXmlJobEnd();
}

Flags<JobFlag> extdev::FilterOptionBits(Flags<JobFlag> bits) const {
  using enum JobFlag;
  if (IsVariableLengthStock()) bits.Clear(StaticFields);
  if (GetDplModel().IsSNBCBPLA()) {
    if (bits.HasAny({CopiesTimesCount, VariableData})) bits.Clear(StaticFields);
  } else {
    if (bits.Has(StaticFields)) bits.Clear(CopiesTimesCount);
    if (bits.Has(CopiesTimesCount)) bits.Clear(StaticGraphics);
  }
  return bits;
}

JobOptions extdev::GetJobOptions() const {
  JobOptions options = prtdev::GetJobOptions();
  options.parts.Set(JobOptionPart::PostPrintAction);
  const DplJobSettings settings = GetJobSettings();
  for (const auto& [mode, action] : kActions) {
    if (mode != settings.media_mode) continue;
    // A BPLA printer pauses by itself, after every label.
    if (mode != MediaMode::Pause || !GetDplModel().IsSNBCBPLA()) options.SetAction(action);
    options.interval = GetActionInterval(settings);
  }
  return options;
}

void extdev::SetJobOptions(const JobOptions& options) {
  prtdev::SetJobOptions(options);
  if (!options.parts.Has(JobOptionPart::PostPrintAction)) return;
  DplJobSettings settings = GetJobSettings();
  SetAction(settings, options);
  GetPrivateDevmode().SetLanguageSettings(settings);
}

int32_t extdev::GetMaximumCutInterval() const {
  return std::min(prtdev::GetMaximumCutInterval(), kMaximumCutCount);
}

}  // namespace kestrun
