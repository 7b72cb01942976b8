// The keys of the model database that are particular to DPL.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrun {

// A command, option or quirk that a model has or lacks.
enum class DplFeature {
  Bootloader,
  DirectThermalOnly,
  PrintMethod,
  StartOfPrint,
  FormStopPosition,
  FormEjection,
  MultiColumnMedia,
  StopOffsetInAllModes,
  WidthCommand,
  WidthCommandSemicolon,
  W1DQRCodeCommand,
  Cutter,
  RibbonSaver,
  SpecialRibbon,
  ConfigureMemory,
  ExternalRewind,
  SpeedSixPointEight,
  GraphicsOnly,
  ScalableFontsMemoryCommand,
  Peeler,
  HalfSpeedSteps,
  ArgoxPPLA,
  SnbcBPLA,
  Citizen,
  EnhancedClock,
  SohShutdown,
  ControlledPause,
  CitizenRewind,
  CitizenWidthCommand,
  DoubleHeat,
  ArgoxMediaType,
  ArgoxMediaFeed,
  DoubleBuffer,
  KeepCurrentMediaHandling,
  NoClock,
  FrontRearSensor,
  RemoveImage,
  PackModule,
  SlewSpeed,
  BackupSpeed,
  BackupLabel,
  MustSet400Dpi,
  PresentSensor,
  FormatAttribute,
  DeleteFile,
  ReflectiveSensor,
  GapSensor,
  ExtendedEpc,
};

// The two distances are in hundredths of an inch.
enum class DplNumber {
  MaximumHeat,
  DefaultLabelRetries,
  DefaultCacheKilobytes,
  DefaultLabelOffset,
  TearOffLine,
};

enum class DplText {
  GraphicsEncoding,
  HexFormat,
  ControlCodes,
  EnterLabel,
  WidthCommandSyntax,
  Class,
  MinimumPrintSpeed,
  MaximumPrintSpeed,
  MinimumSlewSpeed,
  MaximumSlewSpeed,
  DefaultBackupSpeed,
  MinimumBackupSpeed,
  MaximumBackupSpeed,
};

template <typename Id, typename Value>
struct DplKey {
  Id id;
  const char* section;
  const char* name;
  Value fallback;
};

// Each of these tables is in the order of its enumeration.

inline constexpr DplKey<DplFeature, bool> kDplFeatureKeys[] = {
    {DplFeature::Bootloader, "Model", "~Bootloader", false},
    {DplFeature::DirectThermalOnly, "Model", "~PrintMode.DirectThermalOnly", false},
    {DplFeature::PrintMethod, "Model", "~UsesPrintMethod", false},
    {DplFeature::StartOfPrint, "Model", "~UsesStartOfPrintCommand", false},
    {DplFeature::FormStopPosition, "Model", "~UsesFormStopPositionCommand", false},
    {DplFeature::FormEjection, "Model", "~HasFormEjectionCommand", false},
    {DplFeature::MultiColumnMedia, "Model", "~Media.MultiColumn", false},
    {DplFeature::StopOffsetInAllModes, "Model", "~ShowStopOffsetForAllFeedModes", false},
    {DplFeature::WidthCommand, "Model", "~DatamaxWidthCommand.Required", false},
    {DplFeature::WidthCommandSemicolon, "Model", "~DatamaxWidthCommand.SemicolonRequired", false},
    {DplFeature::W1DQRCodeCommand, "Model", "~UsesW1DQRCodeCommand", false},
    {DplFeature::Cutter, "Model", "~Option.Cutter", false},
    {DplFeature::RibbonSaver, "Model", "~Option.RibbonSaver", false},
    {DplFeature::SpecialRibbon, "Model", "~Option.SpecialRibbon", false},
    {DplFeature::ConfigureMemory, "Model", "~Command.ConfigureMemory", false},
    {DplFeature::ExternalRewind, "Model", "~Option.ExternalRewind", false},
    {DplFeature::SpeedSixPointEight, "Model", "~Speed.Special.SixPointEight", false},
    {DplFeature::GraphicsOnly, "Model", "~GraphicsOnly", false},
    {DplFeature::ScalableFontsMemoryCommand, "Model",
     "~Configuration.Memory.ScalableFontsCommand.Required", true},
    {DplFeature::Peeler, "Model", "~Option.Peeler", true},
    {DplFeature::HalfSpeedSteps, "Model", "~Speed.Increment.Half", true},
    {DplFeature::ArgoxPPLA, "Features", "~Emulation.ArgoxPPLA", false},
    {DplFeature::SnbcBPLA, "Features", "~Emulation.SNBC_BPLA", false},
    {DplFeature::Citizen, "Features", "~Emulation.Citizen", false},
    {DplFeature::EnhancedClock, "Features", "~RealTimeClock.Enhanced", false},
    {DplFeature::SohShutdown, "Features", "~Command.SOH.Shutdown", false},
    {DplFeature::ControlledPause, "Features", "~Command.Controlled.Pause", false},
    {DplFeature::CitizenRewind, "Features", "~Command.CitizenRewind", false},
    {DplFeature::CitizenWidthCommand, "Features", "~Command.CitizenWidthCommand", false},
    {DplFeature::DoubleHeat, "Features", "~Command.DoubleHeat", false},
    {DplFeature::ArgoxMediaType, "Features", "~Command.Argox.ESC_KI8", false},
    {DplFeature::ArgoxMediaFeed, "Features", "~Command.Argox.MediaFeed", false},
    {DplFeature::DoubleBuffer, "Features", "~Command.DoubleBuffer", false},
    {DplFeature::KeepCurrentMediaHandling, "Features", "~PostPrintAction.UseCurrentSettings",
     false},
    {DplFeature::NoClock, "Features", "~NoRTCSupport", false},
    {DplFeature::FrontRearSensor, "Features", "~Sensor.FrontRear", false},
    {DplFeature::RemoveImage, "Features", "~Command.RemoveImage", false},
    {DplFeature::PackModule, "Features", "~Command.PackModule", false},
    {DplFeature::SlewSpeed, "Features", "~Command.SlewSpeed", false},
    {DplFeature::BackupSpeed, "Features", "~Command.BackupSpeed", false},
    {DplFeature::BackupLabel, "Features", "~Command.BackupLabel", false},
    {DplFeature::MustSet400Dpi, "Features", "~MustSet400dpi", false},
    {DplFeature::PresentSensor, "Features", "~Sensor.Present", true},
    {DplFeature::FormatAttribute, "Features", "~Command.FormatAttribute", true},
    {DplFeature::DeleteFile, "Features", "~Command.DeleteFile", true},
    {DplFeature::ReflectiveSensor, "Features", "~Sensor.Media.Reflective", true},
    {DplFeature::GapSensor, "Features", "~Sensor.Media.Gap", true},
    {DplFeature::ExtendedEpc, "RFID", "~SupportExtendedEPC", false},
};

inline constexpr DplKey<DplNumber, int32_t> kDplNumberKeys[] = {
    {DplNumber::MaximumHeat, "Features", "~Heat.Max", 30},
    {DplNumber::DefaultLabelRetries, "RFID", "~LabelRetries.Default", 0},
    {DplNumber::DefaultCacheKilobytes, "Model", "~Cache.Size.Default", 0},
    {DplNumber::DefaultLabelOffset, "Model", "~Offset.Label.Default", 220},
    {DplNumber::TearOffLine, "Model", "~Offset.Tear.TearOffLine", 0},
};

inline constexpr DplKey<DplText, const char*> kDplTextKeys[] = {
    {DplText::GraphicsEncoding, "Model", "~Graphics.Encoding", ""},
    {DplText::HexFormat, "Model", "~Graphics.Hex.Format", ""},
    {DplText::ControlCodes, "Model", "~ControlCodes", ""},
    {DplText::EnterLabel, "Model", "~Command.EnterLabel", "L"},
    {DplText::WidthCommandSyntax, "Model", "~DatamaxWidthCommand.Syntax", ""},
    {DplText::Class, "Model", "~Emulation.Datamax.Class", ""},
    {DplText::MinimumPrintSpeed, "Model", "~Speed.Mode.Print.Min", "G"},
    {DplText::MaximumPrintSpeed, "Model", "~Speed.Mode.Print.Max", "G"},
    {DplText::MinimumSlewSpeed, "Model", "~Speed.Mode.Slew.Min", "G"},
    {DplText::MaximumSlewSpeed, "Model", "~Speed.Mode.Slew.Max", "G"},
    {DplText::DefaultBackupSpeed, "Model", "~Speed.Mode.Backup.Default", "G"},
    {DplText::MinimumBackupSpeed, "Model", "~Speed.Mode.Backup.Min", "G"},
    {DplText::MaximumBackupSpeed, "Model", "~Speed.Mode.Backup.Max", "G"},
};

}  // namespace kestrun
