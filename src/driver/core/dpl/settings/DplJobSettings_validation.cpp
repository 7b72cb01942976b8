// Brings the DPL job settings within what the model and the printer's installed options allow.
#include <algorithm>
#include <array>
#include <utility>

#include "driver/core/dpl/model/extmodel.h"
#include "driver/core/dpl/settings/DplJobSettings.h"
#include "foundation/math/Arithmetic.h"
#include "foundation/math/Micrometres.h"
#include "settings/job/devmode/PrivateDevmode.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {
namespace {

constexpr int32_t ToMicrometres(int64_t hundredths) {
  return SaturateToInt(hundredths * kMicrometresPerHundredth);
}

constexpr int32_t kLongestLength = ToMicrometres(9999);

// Older drivers kept two values in three bits each. All bits set say that the value has moved.
template <typename Value>
void MigrateLegacyField(DplJobSettings& settings, DplFlag field, Value& value) {
  if (settings.Has(field)) return;
  value = static_cast<Value>(settings.GetBits(field));
  settings.flags.Set(field);
}

void Demote(MediaMode& mode, MediaMode from, MediaMode to) {
  if (mode == from) mode = to;
}

void ValidatePeeling(MediaMode& mode, const extmodel& model, const PrinterRegistry& registry) {
  using enum MediaMode;
  if (!model.Has(DplFeature::Peeler)) {
    Demote(mode, PeelWithSensor, None);
    Demote(mode, PeelWithPause, None);
  }
  const bool sensor =
      registry.GetBool("Settings:Installed Present Sensor", model.Has(DplFeature::PresentSensor));
  if (!sensor) Demote(mode, TearOffWithSensor, TearOff);
  if (sensor || model.IsArgoxPPLA()) {
    Demote(mode, PeelWithPause, PeelWithSensor);
  } else {
    Demote(mode, PeelWithSensor, PeelWithPause);
  }
}

void ValidateMediaMode(DplJobSettings& settings, const extmodel& model,
                       const PrinterRegistry& registry) {
  using enum MediaMode;
  MediaMode& mode = settings.media_mode;
  MigrateLegacyField(settings, DplFlag::LegacyMediaMode, mode);
  if (mode > KeepCurrent) mode = None;
  if (!model.Has(DplFeature::KeepCurrentMediaHandling)) Demote(mode, KeepCurrent, None);
  ValidatePeeling(mode, model, registry);
  if (!model.Has(DplFeature::ControlledPause)) {
    Demote(mode, PeelWithPause, None);
    Demote(mode, Pause, None);
  }
  if (settings.IsCutMode() &&
      !registry.GetBool("Settings:Installed Cutter", model.Has(DplFeature::Cutter)))
    mode = None;
  if (settings.IsPartialCutMode() && !model.HasGuillotineCutterSelected())
    mode = mode == PartialCut ? Cut : CutPause;
  if (!model.Has(DplFeature::ExternalRewind)) Demote(mode, Rewind, None);
}

void ValidateCutCount(DplJobSettings& settings, const extmodel& model, bool allow_zero_count) {
  using enum CutInterval;
  CutInterval& interval = settings.cut_interval;
  MigrateLegacyField(settings, DplFlag::LegacyCutInterval, interval);
  if (interval < EveryLabel || interval > AfterCopies) interval = EveryLabel;
  if (model.IsSNBCBPLA() && settings.media_mode == MediaMode::TearOff) {
    interval = EndOfJob;
    settings.cut_count = 1;
  }
  if (model.IsSNBCBPLA() && settings.media_mode == MediaMode::Pause) interval = EveryLabel;
  if (interval == EveryLabel) settings.cut_count = 1;
  ClampToRange(settings.cut_count, allow_zero_count ? 0 : 1, kMaximumCutCount);
}

void ValidateSpeed(int8_t& speed, const extmodel& model, DplText minimum, DplText maximum) {
  constexpr int8_t kSixPointEight = 'M';
  ClampToRange(
      speed, model.GetSpeedLetter(minimum),
      model.Has(DplFeature::SpeedSixPointEight) ? kSixPointEight : model.GetSpeedLetter(maximum));
  if (!model.Has(DplFeature::HalfSpeedSteps) && (speed - model.GetBaseSpeedLetter()) % 2 != 0)
    --speed;
}

void ValidateSpeeds(DplJobSettings& settings, const extmodel& model) {
  using enum DplText;
  auto& [print, feed, slew, backup] = settings.speeds;
  ValidateSpeed(print, model, MinimumPrintSpeed, MaximumPrintSpeed);
  ValidateSpeed(feed, model, MinimumSlewSpeed, MaximumSlewSpeed);
  ValidateSpeed(slew, model, MinimumSlewSpeed, MaximumSlewSpeed);
  if (model.Has(DplFeature::BackupLabel)) {
    if (backup == 0) backup = model.GetSpeedLetter(DefaultBackupSpeed);
    ValidateSpeed(backup, model, MinimumBackupSpeed, MaximumBackupSpeed);
  } else {
    backup = 0;
  }
}

void ValidateOptions(DplJobSettings& settings, const extmodel& model,
                     const PrinterRegistry& registry) {
  constexpr uint32_t kGapSensorOption = 1;
  if (model.Has(DplFeature::DirectThermalOnly) &&
      settings.GetPrintMethod() == PrintMethod::ThermalTransfer) {
    settings.SetBits(DplFlag::PrintMethod, static_cast<uint32_t>(PrintMethod::DirectThermal));
  }
  const std::pair<DplFlag, bool> allowed[] = {
      {DplFlag::GapOption, model.Has(DplFeature::GapSensor) ||
                               settings.GetBits(DplFlag::GapOption) != kGapSensorOption},
      {DplFlag::SensorPosition, model.Has(DplFeature::FrontRearSensor) &&
                                    settings.GetSensorPosition() != SensorPosition::Unset},
      {DplFlag::PrintMethod,
       model.Has(DplFeature::PrintMethod) && settings.GetPrintMethod() != PrintMethod::Unset},
      {DplFlag::DoubleHeat, model.Has(DplFeature::DoubleHeat)},
      {DplFlag::DoubleBuffer, model.Has(DplFeature::DoubleBuffer) || model.IsDatamaxClassIWS()},
      {DplFlag::GraphicStorage, !model.CanDeleteStoredObjects()},
      {DplFlag::RibbonSaver,
       registry.GetBool("Settings:Installed Ribbon Saver", model.Has(DplFeature::RibbonSaver))},
      {DplFlag::SpecialRibbon, model.Has(DplFeature::SpecialRibbon)},
  };
  for (const auto& [flag, is_allowed] : allowed) {
    if (!is_allowed) settings.flags.Clear(flag);
  }
  if (!model.IsSNBCBPLA()) settings.flags.Set(DplFlag::NoLengthPerLabel);
  ClampToRange(settings.heat, 0, static_cast<uint32_t>(model.GetNumber(DplNumber::MaximumHeat)));
}

void ValidateStopPositions(DplJobSettings& settings, const extmodel& model) {
  constexpr int64_t kLastFormStop = 999;
  const int32_t limit =
      model.Has(DplFeature::FormStopPosition)
          ? ToMicrometres(kLastFormStop - model.GetNumber(DplNumber::DefaultLabelOffset))
          : kLongestLength;
  const bool citizen = model.IsCitizenClassIW();
  const auto clamp = [&](int32_t& stop, int32_t citizen_hundredths) {
    ClampToRange(stop, 0, citizen ? ToMicrometres(citizen_hundredths) : limit);
  };
  clamp(settings.cut_stop, 200);
  clamp(settings.plain_stop, 200);
  clamp(settings.tear_off_stop, 170);
  clamp(settings.rewind_stop, 170);
  clamp(settings.peel_stop, 150);
}

void ValidateLengths(DplJobSettings& settings, const extmodel& model) {
  constexpr int64_t kFirstStartOfPrint = 50;
  constexpr int32_t kFineResolution = 300;
  const int32_t least_offset =
      model.Has(DplFeature::StartOfPrint)
          ? ToMicrometres(kFirstStartOfPrint - model.GetNumber(DplNumber::DefaultLabelOffset))
          : 0;
  ClampToRange(settings.label_offset, least_offset, kLongestLength);
  ClampToRange(settings.spare_length, 0, kLongestLength);
  ValidateStopPositions(settings, model);
  // From 16 to 240 dots at 203 dpi, and from 18 to 240 at 300.
  const bool fine = model.GetResolutionY() >= kFineResolution;
  ClampToRange(settings.gap_length, fine ? 1524 : 2002, fine ? 20320 : 30030);
}

SensorType ChooseSensorType(SensorType wanted, const extmodel& model) {
  using enum SensorType;
  switch (wanted) {
    case Reflective: return model.Has(DplFeature::ReflectiveSensor) ? wanted : Continuous;
    case MultiColumn: return model.Has(DplFeature::MultiColumnMedia) ? wanted : Continuous;
    case EdgeNotch:
    case CenterNotch: {
      const bool edge = model.HasEdgeNotch();
      const bool center = model.HasCenterNotch();
      if (edge == center) return edge ? wanted : Continuous;
      return edge ? EdgeNotch : CenterNotch;
    }
    default: return wanted;
  }
}

GraphicsEncoding ChooseEncoding(GraphicsEncoding wanted, const extmodel& model) {
  constexpr std::pair<GraphicsEncoding, EncodingBit> kEncodings[] = {
      {GraphicsEncoding::Pcx, EncodingBit::Pcx},
      {GraphicsEncoding::Rle2, EncodingBit::Rle2},
      {GraphicsEncoding::Hex, EncodingBit::Hex},
      {GraphicsEncoding::Rlex, EncodingBit::Rlex}};
  const Flags<EncodingBit> allowed = model.GetGraphicsEncodings();
  const bool has_choice = model.CountGraphicsEncodings() > 1;
  for (const auto& [encoding, bit] : kEncodings) {
    if (allowed.Has(bit) && (encoding == wanted || !has_choice)) return encoding;
  }
  return GraphicsEncoding::Automatic;
}

// What the queue's settings say is in one of the printer's slots.
struct InstalledModule {
  Flags<MemoryType> type;
  uint16_t size;
};
using InstalledModules = std::array<InstalledModule, kModuleLetters.size()>;
static_assert(sizeof(InstalledModules) == 48);

InstalledModules GetInstalledModules(const MemoryModules& of_model,
                                     const PrinterRegistry& registry) {
  std::array<uint8_t, sizeof(InstalledModules)> value{};
  if (registry.GetBinary("Settings:Module Info", value) == sizeof value)
    return ByteReader(value).PaddedAt<InstalledModules>(0);
  InstalledModules modules{};
  for (size_t i = 0; i < modules.size(); ++i)
    modules[i] = {of_model[i].default_type, of_model[i].default_size};
  return modules;
}

void CheckCacheLocations(const extmodel& model, const PrinterRegistry& registry) {
  const MemoryModules* of_model = model.GetMemoryModules();
  if (!of_model) return;
  const InstalledModules modules = GetInstalledModules(*of_model, registry);
  for (const char* setting : {"Settings:Caching Location", "Settings:Non-Caching Location"}) {
    const uint32_t letter = registry.GetDword(setting, kDefaultModule);
    if (letter == kDefaultModule) continue;
    const int index = extmodel::GetModuleIndex(letter);
    if (index == kNotFound ||
        !modules[static_cast<size_t>(index)].type.HasAny({MemoryType::Ram, MemoryType::Flash})) {
      registry.SetDword(setting, kDefaultModule);
    }
  }
}

}  // namespace

void DplJobSettings::Validate(PrivateDevmode& block, const extmodel& model,
                              const PrinterRegistry& registry, bool allow_zero_count) {
  block.Validate(model);
  DplJobSettings settings = From(block);
  ValidateMediaMode(settings, model, registry);
  ValidateCutCount(settings, model, allow_zero_count);
  ValidateSpeeds(settings, model);
  ValidateOptions(settings, model, registry);
  ValidateLengths(settings, model);
  const SensorType sensor = ChooseSensorType(settings.GetSensorType(), model);
  if (sensor != settings.GetSensorType()) settings.SetSensorType(sensor);
  settings.graphics_encoding = ChooseEncoding(settings.graphics_encoding, model);
  block.SetLanguageSettings(settings);

  CheckCacheLocations(model, registry);
  CheckControlCodeSetting(model, registry);
}

void DplJobSettings::ValidateForPage(PrivateDevmode& block, const extmodel& model) {
  Validate(block, model, model.GetPrinterRegistry(), /*allow_zero_count=*/false);
}

void DplJobSettings::CheckControlCodeSetting(const extmodel& model,
                                             const PrinterRegistry& registry) {
  const auto set = static_cast<ControlCodeSet>(registry.GetWord(ControlCodes::kSetSetting, 0));
  if (!model.AllowsControlCodes(set)) registry.SetWord(ControlCodes::kSetSetting, 0);
}

}  // namespace kestrun
