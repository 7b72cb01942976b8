// The commands that set the printer up for a job's labels, and again after a reset.
#include "driver/core/dpl/CacheEngine.h"
#include "driver/core/dpl/extdev.h"
#include "foundation/math/Arithmetic.h"

namespace kestrun {

void extdev::SetupPage() {
  if (IsBootloader()) return;
  DplJobSettings::ValidateForPage(GetPrivateDevmode(), GetDplModel());
  state_.setup_pending = IsVariableLengthStock();
  if (state_.setup_pending) return;
  // A reset may have changed the stock, and left the stream with the length of the last label.
  GetWriter().ResetStockOverride();
  WriteJobSetup();
}

void extdev::WriteJobSetup() {
  const DplJobSettings settings = GetJobSettings();
  WriteXmlPageStart(/*quantity=*/0);
  WriteEmulationPreamble(settings);
  ClearModuleForJob();
  WriteLabelDimensions();
  WritePrintMethod(settings);
  WriteMediaHandlingSetup(settings);
  WriteMechanismOptions(settings);
  if (GetDplModel().Has(DplFeature::ArgoxMediaType)) {
    WriteArgoxMediaSensing(settings);
  } else {
    WriteMediaSensing(settings);
  }
  SendRfidSettings();
  if (GetDplModel().IsSNBCBPLA()) WriteSnbcSetup(settings);
  GetWriter().WriteSohD();
  state_.last_label_length = GetWriter().GetLabelLength();
  state_.setup_pending = false;
  WriteXmlPageEnd();
}

void extdev::WriteEmulationPreamble(const DplJobSettings& settings) {
  const extmodel& model = GetDplModel();
  extstream& writer = GetWriter();
  if (model.IsArgoxPPLA() && GetPrinterSettings().GetBool("Settings:Font Option - Kanji", false)) {
    const OString encoding = GetCodePageMapper().GetEncoding({}, model.GetEncodingClasses("932"));
    if (encoding == "932" || encoding == "JIS") writer.WriteKanjiCodePage(encoding == "932");
  }
  if (model.IsCitizen()) {
    writer.WriteCitizenG0();
    writer.WriteCitizenD(settings.GetBits(DplFlag::DoubleHeat));
  }
}

void extdev::ClearModuleForJob() {
  if (GetDplModel().CanDeleteStoredObjects()) return;
  // After a reset, the later pages of a stored-format job still need what its first page left in
  // the module, and that page is no longer there to be downloaded again.
  if (GetPageMode() == PageMode::RecallFormat) return;
  GetWriter().WriteClearModule(GetCache().GetNonCachingModule());
  GetCache().ForgetNonCachingModule();
}

void extdev::WriteLabelDimensions() {
  const extmodel& model = GetDplModel();
  extstream& writer = GetWriter();
  if (model.Has(DplFeature::MustSet400Dpi)) writer.WriteEscS0();
  writer.WriteMeasureMode(/*imperial=*/true);
  writer.WriteMaxLength(DotsToHundredths(writer.GetMaxLabelLength(), GetResolutionY()));

  const int32_t width = DotsToHundredths(GetLabelLengthDots(), GetResolutionX());
  if (model.Has(DplFeature::WidthCommand)) {
    writer.WriteWidthCommand(model.GetWidthCommandSyntax(), width,
                             model.Has(DplFeature::WidthCommandSemicolon));
  } else if (model.IsStockTrackingCenter()) {
    if (model.Has(DplFeature::CitizenWidthCommand)) {
      writer.WriteCitizenWidth(width);
    } else if (model.IsArgoxPPLA()) {
      writer.WriteArgoxWidth(width);
    } else if (model.IsSNBCBPLA()) {
      writer.WriteSnbcWidth(width);
    }
  }
}

void extdev::WritePrintMethod(const DplJobSettings& settings) {
  const extmodel& model = GetDplModel();
  if (!model.Has(DplFeature::PrintMethod) || settings.GetPrintMethod() == PrintMethod::Unset)
    return;
  const bool transfer = settings.GetPrintMethod() == PrintMethod::ThermalTransfer;
  if (model.IsArgoxPPLA()) GetWriter().WriteArgoxPrintMethod(transfer);
  if (model.IsCitizen()) GetWriter().WriteCitizenPrintMethod(transfer);
  if (model.IsSNBCBPLA()) GetWriter().GetTracker().SetPrintMethod(transfer);
}

void extdev::WriteMediaHandlingSetup(const DplJobSettings& settings) {
  const extmodel& model = GetDplModel();
  extstream& writer = GetWriter();
  const int32_t default_offset = model.GetNumber(DplNumber::DefaultLabelOffset);
  if (model.Has(DplFeature::StartOfPrint)) {
    writer.WriteStartOfPrint(
        WrappingAdd(default_offset, settings.GetHundredths(DplLength::LabelOffset)));
  }
  if (model.IsArgoxPPLA() && settings.IsCutting() && model.HasGuillotineCutter()) {
    const char* guillotine = settings.IsPartialCutMode() ? "1,1" : "1,0";
    writer.WriteChar(ControlCodes::kEsc).WriteString("KIL");
    writer.WriteString(model.HasGuillotineCutterSelected() ? guillotine : "0").EndLine();
  }
  writer.WriteMediaHandling(settings, default_offset);
}

void extdev::WriteMechanismOptions(const DplJobSettings& settings) {
  const extmodel& model = GetDplModel();
  extstream& writer = GetWriter();
  writer.WriteRibbonSaver(settings.Has(DplFlag::RibbonSaver));
  if (!settings.Has(DplFlag::KeepPrinterSpeeds) && !model.IsArgoxPPLA())
    writer.WriteFeedSpeed(settings.GetSpeed(DplSpeed::Feed));
  if (model.Has(DplFeature::DoubleBuffer) && !model.IsDatamaxClassIWS()) {
    if (settings.Has(DplFlag::DoubleBuffer)) {
      writer.WriteDoubleBuffer();
    } else {
      writer.WriteSingleBuffer();
    }
  }
  if (model.Has(DplFeature::FrontRearSensor))
    writer.WriteFrontRearSensor(settings.GetSensorPosition());
}

void extdev::WriteMediaSensing(const DplJobSettings& settings) {
  extstream& writer = GetWriter();
  switch (settings.GetSensorType()) {
    case SensorType::Continuous: return WriteContinuousMedia();
    case SensorType::Gap: return writer.WriteGapSensor(/*zero_first=*/!SendsLengthPerLabel());
    case SensorType::Reflective:
      return writer.WriteReflectiveSensor(/*zero_first=*/!SendsLengthPerLabel());
    case SensorType::EdgeNotch:
    case SensorType::CenterNotch: return writer.WriteArgoxSensorReset();
    case SensorType::MultiColumn:
    case SensorType::None: return;
  }
}

void extdev::WriteArgoxMediaSensing(const DplJobSettings& settings) {
  extstream& writer = GetWriter();
  const int32_t gap = settings.GetGapLength();
  switch (settings.GetSensorType()) {
    case SensorType::Continuous: WriteLabelLength(); return writer.WriteArgoxMediaFeed(0);
    case SensorType::Gap:
    case SensorType::EdgeNotch: return writer.WriteArgoxMediaType(ArgoxMedia::Gap, gap);
    case SensorType::Reflective:
    case SensorType::MultiColumn: return writer.WriteArgoxMediaType(ArgoxMedia::Reflective, gap);
    case SensorType::CenterNotch: return writer.WriteArgoxMediaType(ArgoxMedia::CenterNotch, gap);
    case SensorType::None: return;
  }
}

void extdev::WriteSnbcSetup(const DplJobSettings& settings) {
  extstream& writer = GetWriter();
  PrinterStateTracker& tracker = writer.GetTracker();
  if (SendsLengthPerLabel() && settings.GetSensorType() != SensorType::Continuous)
    WriteLabelLength();
  writer.WriteString(tracker.BuildRegisterCommands());
  tracker.FollowJobSettings();
  writer.WriteString(PrinterStateTracker::BuildUnitCommand());
  writer.WriteString(tracker.TakePending());
}

void extdev::WriteLabelLengthChange(const DplJobSettings& settings) {
  const int32_t length = GetWriter().GetLabelLength();
  if (!IsVariableLengthStock() || length == state_.last_label_length) return;
  if (settings.GetSensorType() == SensorType::Continuous) {
    WriteContinuousMedia();
  } else if (SendsLengthPerLabel()) {
    WriteLabelLength();
  }
  state_.last_label_length = length;
}

void extdev::WriteContinuousMedia() {
  if (GetDplModel().IsSNBCBPLA()) GetWriter().GetTracker().SetContinuous(true);
  WriteLabelLength();
}

void extdev::WriteLabelLength() {
  GetWriter().WriteContinuousLength(
      DotsToHundredths(GetWriter().GetLabelLength(), GetResolutionY()));
}

// A BPLA printer can be told the length even of labels whose ends it senses.
bool extdev::SendsLengthPerLabel() const {
  return GetDplModel().IsSNBCBPLA() && GetCache().GetPageFlags().length_per_label;
}

}  // namespace kestrun
