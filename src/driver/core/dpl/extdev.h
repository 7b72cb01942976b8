#pragma once

#include <memory>
#include <optional>

#include "driver/core/base/prtdev.h"
#include "driver/core/dpl/model/extmodel.h"
#include "driver/core/dpl/stream/extstream.h"
#include "settings/job/rfid/RFIDSecuritySettings.h"

namespace kestrun {

class CacheEngine;

// The DPL printer: what is written at the start and end of a job and for each label, and which
// field each drawing becomes. Each section names the file that defines it.
class extdev final : public prtdev {
 public:
  // Null for a model that is not a DPL printer's.
  static std::unique_ptr<extdev> Create(PrinterModel& model);
  explicit extdev(extmodel& model);

  const extmodel& GetDplModel() const { return AsDpl(GetModel()); }
  // Do not keep it: a reset gives the device another.
  extstream& GetWriter() const { return AsDpl(GetStream()); }
  CacheEngine& GetCache() const;
  DplJobSettings GetJobSettings() const { return DplJobSettings::From(GetPrivateDevmode()); }

  // ---- The job and its options (extdev.cpp) ----

  void ResetPageState() override;
  void SendPrinterControlCommands() override;
  void WriteRaw(ByteView data) override { GetStream().Write(data); }
  Flags<JobFlag> FilterOptionBits(Flags<JobFlag> bits) const override;
  JobOptions GetJobOptions() const override;
  void SetJobOptions(const JobOptions& options) override;
  int32_t GetMaximumCutInterval() const override;

  // ---- The job set-up (extdev_setup.cpp) ----

  void SetupPage() override;

  // ---- Fonts that an application downloads (extdev_softfonts.cpp) ----

  void DownloadSoftFontHeader(const DownloadedFontInfo& font) override;
  void DownloadSoftFontGlyph(const SoftFontGlyph& glyph) override;

  // ---- Labels (extdev_page.cpp) ----

  void UpdatePageFlags() override;
  void WritePage() override;

  // ---- Fields, which all go to the front (extdev_fields.cpp) ----

  void CreateLineField(const LineRecord& line) override;
  void CreateBoxField(const BoxRecord& box) override;
  void CreateTextField(const TextOutRecord& text) override;
  void CreateImageField(MemoryRaster& raster) override;
  void CreateBarCodeField(const BarCodeRecordHolder& holder) override;
  void Create2DBarCodeField(const BarCode2DRecordHolder& holder) override;
  void CreateRfidField(const RfidRecordHolder& holder) override;

 private:
  // What moves with the job at a reset, besides the stream.
  struct LanguageState {
    // The set-up needs the label's length, which stock of variable length has only when it is
    // drawn.
    bool setup_pending = false;
    int32_t last_label_length = 0;  // in dots
    // Those that wait in the stream's RFID configuration for a label to take them to the printer.
    std::optional<RFIDSecuritySettings> unsent_security;
  };

  void Enable() override;
  void SwapLanguageState(prtdev& other) override;
  void JobStarted() override;
  void PageEnded() override {}
  void ReserveScalingBuffer();
  void WriteJobEnd() override;
  bool IsBootloader() const { return GetDplModel().Has(DplFeature::Bootloader); }
  void WriteCommandString(CommandString which) {
    GetPrivateDevmode().WriteCommandString(GetStream(), which);
  }

  void WriteJobSetup();
  void WriteEmulationPreamble(const DplJobSettings& settings);
  void ClearModuleForJob();
  void WriteLabelDimensions();
  void WritePrintMethod(const DplJobSettings& settings);
  void WriteMediaHandlingSetup(const DplJobSettings& settings);
  void WriteMechanismOptions(const DplJobSettings& settings);
  void WriteMediaSensing(const DplJobSettings& settings);
  void WriteArgoxMediaSensing(const DplJobSettings& settings);
  void WriteSnbcSetup(const DplJobSettings& settings);
  void WriteContinuousMedia();
  void WriteLabelLength();
  void WriteLabelLengthChange(const DplJobSettings& settings);
  bool SendsLengthPerLabel() const;

  // extdev_rfid.cpp
  void SendRfidSettings();
  void ConfirmRfidSecuritySent();

  void WriteWholeLabel(PageMode mode);
  void WriteStoredFormat();
  void WriteRecalledLabel();
  void WriteLabelPreamble(const DplJobSettings& settings);
  void OpenLabel(const DplJobSettings& settings);
  void CloseLabel(const DplJobSettings& settings);
  uint32_t GetLabelQuantity() const;

  LanguageState state_;
};

// For the device of a DPL field.
inline extdev& AsDpl(prtdev& device) { return static_cast<extdev&>(device); }

}  // namespace kestrun
