#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace kestrun {

class extstream;

// What a BPLA printer does after a label, as its configuration register numbers it.
enum class FeedMode : uint8_t { Cut, Peel, Pause, TearOff };

// Gathers changes to the configuration of a printer with the SNBC BPLA emulation, and sends that
// emulation's own commands only when the printer's state changes. Of the printer's five registers
// the driver changes one.
class PrinterStateTracker {
 public:
  // Drops the changes that have not been sent.
  void Reset();
  void SetContinuous(bool on);
  void SetFeedMode(FeedMode mode);
  void SetPrintMethod(bool transfer);
  void AppendPending(std::string_view text) { pending_ += text; }
  std::string TakePending() { return std::exchange(pending_, {}); }

  // These two use the standard control codes, whatever the job's are.
  std::string BuildRegisterCommands();
  static std::string BuildUnitCommand();

  // Cutting and pausing are tracked from the first job set-up on. The settings are always read
  // through the stream, as the DEVMODE that holds them is replaced when the job changes device.
  void FollowJobSettings() { follows_job_settings_ = true; }

  void WriteJobStart(extstream& stream);
  // Each of these two does nothing until the other has been written.
  void WriteShutdownOnce(extstream& stream);
  void WriteRtcOnce(extstream& stream);
  void SetCutState(extstream& stream);
  void WritePauseIfNeeded(extstream& stream) const;
  void WriteJobEnd(extstream& stream);

 private:
  void Change(uint8_t mask, uint8_t value);
  void WriteCutState(extstream& stream, bool cutting);

  uint8_t mask_ = 0;
  uint8_t value_ = 0;
  std::string pending_;
  bool follows_job_settings_ = false;
  bool cutting_ = false;
  bool shutdown_sent_ = false;
  bool label_sensing_sent_ = false;
};

}  // namespace kestrun
