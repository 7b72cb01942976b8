#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "driver/core/base/stream/prtstream.h"
#include "driver/core/dpl/model/ControlCodes.h"
#include "driver/core/dpl/settings/DplJobSettings.h"
#include "driver/core/dpl/stream/DplNumbers.h"
#include "driver/core/dpl/stream/PrinterStateTracker.h"
#include "driver/core/dpl/stream/RfidConfiguration.h"
#include "foundation/math/OPoint.h"

namespace kestrun {

class extmodel;

// How a field combines with what lies beneath it.
enum class FormatAttribute { Xor, Transparent, Inverse, Opaque };
enum class StoredFileKind : char {
  Graphic = 'G',
  Format = 'L',
  ScalableFont = 'S',
  BitmapFont = 'F'
};
enum class ArgoxMedia { Reflective = 80, Gap = 81, CenterNotch = 82 };
// The use of a BPLA printer's stop position.
enum class SnbcStop { Cut, Pause, Peel, Feed };

// Writes DPL commands with the job's control codes, and remembers what it has told the printer so
// as not to repeat it. Distances are in hundredths of an inch. It keeps no pointer to a device or
// model, which it asks its owner for. Each section names the file that defines it.
class extstream : public prtstream {
 public:
  // ---- The job, numbers and texts (extstream.cpp) ----

  void LoadSettings(const extmodel& model, const PrinterRegistry& registry);
  void ResetForJob(const extmodel& model, bool format_attributes);

  const extmodel& GetDplModel() const;
  DplJobSettings GetJobSettings() const;
  bool IsMirrored() const;
  const ControlCodes& GetControlCodes() const { return codes_; }
  PrinterStateTracker& GetTracker() { return tracker_; }
  int32_t GetPageWidthHundredths() const;
  int32_t GetPageHeightHundredths() const;
  // In dots: how far the printer may feed in search of the next label.
  int32_t GetMaxLabelLength() const;
  // How many of the print head's dots make one of the job's, at least 1.
  OPoint GetDotSize() const;
  bool CanRemoveImages() const;

  // A captured format's size is what the printer needs for its records, not its number of bytes.
  void BeginCapture() override;
  uint32_t GetCapturedSize() const override { return record_bytes_; }
  void AddRecordBytes(uint32_t count) { record_bytes_ += count; }

  void WriteLineEnd() override { WriteText(codes_.line_end); }
  extstream& WriteString(std::string_view text);
  extstream& WriteChar(char c);
  // The start of an immediate, a system-level and an extended command.
  extstream& WriteSoh(std::string_view command) {
    return WriteChar(codes_.soh).WriteString(command);
  }
  extstream& WriteStx(std::string_view command) {
    return WriteChar(codes_.stx).WriteString(command);
  }
  extstream& WriteEsc(std::string_view command) {
    return WriteChar(codes_.esc).WriteString(command);
  }
  extstream& WriteFixedNumber(int32_t value, int width, bool force_sign = false);
  void WriteRadixDigit(int32_t value) { WriteChar(GetRadixDigit(value)); }
  // The row comes first in the record.
  void WritePosition(int32_t column, int32_t row);
  void WriteNulBytes(int32_t count);
  // Decodes the text as far as it consists of pairs of hexadecimal digits.
  void WriteHexPairs(std::string_view text);
  void WriteNumericIncrement(int32_t amount) { WriteIncrement(amount < 0 ? '-' : '+', amount); }
  void WriteAlphaIncrement(int32_t amount) { WriteIncrement(amount < 0 ? '<' : '>', amount); }
  void WriteHexIncrement(int32_t amount) { WriteIncrement(amount < 0 ? ')' : '(', amount); }

  // ---- The label and its format (extstream_label.cpp) ----

  void WriteLabelStart();
  void WriteFormatCommands(const DplJobSettings& settings, OPoint dot_size, bool backup_allowed,
                           bool no_mirror);
  void WriteDotSize(int32_t width, int32_t height);
  void WriteHeat(uint32_t heat);
  void WriteRowOffset(int32_t offset);
  void WriteFormatAttribute(FormatAttribute attribute);
  void WriteTextAttributes(bool bold, bool italic);
  void WriteFontAttributeOn();
  void WriteSymbolSet(std::string_view name);
  // Sets the byte that ends the data of the next record.
  void WriteFieldTerminator(uint8_t terminator);
  void WriteCopies(uint32_t copies);
  void WriteCutBy(int32_t labels) { WriteString(":").WriteFixedNumber(labels, 4).EndLine(); }
  void WriteInverseLabel(bool on);
  void WriteQuantity(uint32_t count, bool unbounded);
  void WriteLabelEnd() { WriteString("E").EndLine(); }

  // ---- Media handling (extstream_media.cpp) ----

  void WriteMediaHandling(const DplJobSettings& settings, int32_t default_label_offset);
  void WriteSwitchCommand(const DplJobSettings& settings);
  // These commands end in CR LF, whatever the job's line end is.
  std::string BuildSwitchCommand(bool cutter, bool present, bool special_ribbon) const;
  std::string BuildFormStopCommand(int32_t position) const;
  std::string BuildFormEjectionCommand(bool on) const;
  std::string BuildRewindCommand() const;
  std::string BuildPresentDistanceCommand(int32_t distance) const;
  // The command for SnbcStop::Feed is left with the tracker instead.
  std::string BuildSnbcStopCommand(int32_t distance, SnbcStop kind);

  // ---- The printer's set-up and memory (extstream_system.cpp) ----

  void WriteSohC() { WriteSoh("C"); }
  void WriteSohB() { WriteSoh("B"); }
  // Makes the printer ignore immediate commands, which binary data could be taken for.
  void WriteSohD();
  void WriteMeasureMode(bool imperial) { WriteStx(imperial ? "n" : "m").EndLine(); }
  void WriteContinuousLength(int32_t length);
  void WriteGapSensor(bool zero_first) { WriteSensor("e", zero_first); }
  void WriteReflectiveSensor(bool zero_first) { WriteSensor("r", zero_first); }
  void WriteFrontRearSensor(SensorPosition position);
  void WriteMaxLength(int32_t length);
  void WriteStartOfPrint(int32_t position);
  void WriteDoubleBuffer() { WriteStx("d").EndLine(); }
  void WriteSingleBuffer() { WriteStx("s").EndLine(); }
  void WriteRibbonSaver(bool on);
  void WriteFeedSpeed(char speed) { WriteStx("S").WriteChar(speed).EndLine(); }
  void WritePause() { WriteStx("p").EndLine(); }
  void WriteEscS0() { WriteStxEsc("s0").EndLine(); }
  void WriteWidthCommand(std::string_view syntax, int32_t width, bool semicolon);
  void WriteSnbcWidth(int32_t width) { WriteWidthCommand("Kw", width, false); }

  void WriteArgoxWidth(int32_t width) { WriteWidthCommand("KW", width, false); }
  void WriteArgoxPrintMethod(bool transfer) { WriteStx(transfer ? "KI71" : "KI70").EndLine(); }
  void WriteArgoxSensorReset();
  // The gap is in micrometres.
  void WriteArgoxMediaFeed(int32_t gap);
  void WriteArgoxMediaType(ArgoxMedia media, int32_t gap);
  void WriteKanjiCodePage(bool shift_jis) { WriteEsc(shift_jis ? "KIJ1" : "KIJ0").EndLine(); }

  void WriteCitizenWidth(int32_t width) { WriteStxEsc("w").WriteFixedNumber(width, 4).EndLine(); }
  void WriteCitizenPrintMethod(bool transfer) { WriteStxEsc(transfer ? "MT" : "MD").EndLine(); }
  // Double heat: 1 turns it on, 0 leaves it as it is.
  void WriteCitizenD(uint32_t choice);
  void WriteCitizenG0();

  // Lifts the write protection of the two modules that have one.
  void WriteKp(char module);
  void WriteClearModule(char module);
  void WriteDeleteFile(std::string_view name, StoredFileKind kind, char module);
  void WritePackModule(char module);
  void WriteRemoveImage(std::string_view name) { WriteStx("R").WriteString(name).EndLine(); }
  // Set by every download of a graphic.
  void SetTemporaryModuleUsed(bool used) { temporary_module_used_ = used; }
  // These two answer whether they cleared the module.
  bool WriteLabelCleanup(bool allowed, char module);
  bool WriteJobEnd(const DplJobSettings& settings, bool allowed, char module);

  RfidConfiguration& GetRfidConfiguration() { return rfid_; }
  bool VerifiesWrittenData() const { return rfid_.VerifiesWrittenData(); }
  void RequireEpcBytes(size_t bytes) { rfid_.RequireEpcBytes(bytes); }
  void RequireUserDataBytes(size_t bytes) { rfid_.RequireUserDataBytes(bytes); }
  void WriteRfidConfiguration();

 private:
  static constexpr uint32_t kDefaultTopOfFormPercentage = 250;
  static constexpr int32_t kLargestDistance = 9999;

  extstream& WriteStxEsc(std::string_view command) {
    return WriteChar(codes_.stx).WriteEsc(command);
  }
  void WriteIncrement(char sign, int32_t amount);
  void WriteSensor(std::string_view command, bool zero_first);
  std::string BuildCommand(std::string_view command) const;
  std::string BuildMediaCommands(const DplJobSettings& settings,
                                 int32_t default_label_offset) const;
  std::string BuildSnbcMediaCommands(const DplJobSettings& settings, int32_t default_label_offset);

  // The queue's settings and the model.
  ControlCodes codes_;
  uint32_t top_of_form_percentage_ = kDefaultTopOfFormPercentage;
  bool format_attributes_on_ = false;

  // What the printer has been told in this label,
  std::optional<FormatAttribute> format_attribute_;
  std::string symbol_set_;
  bool bold_ = false;
  bool italic_ = false;
  // in this job,
  std::string switch_command_;
  std::string media_commands_;
  RfidConfiguration rfid_;
  bool temporary_module_used_ = false;
  // and ever.
  bool font_attribute_sent_ = false;
  PrinterStateTracker tracker_;

  uint32_t record_bytes_ = 0;
};

// For the stream of a DPL device.
inline extstream& AsDpl(prtstream& stream) { return static_cast<extstream&>(stream); }

}  // namespace kestrun
