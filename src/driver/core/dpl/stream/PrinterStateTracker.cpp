#include "driver/core/dpl/stream/PrinterStateTracker.h"

#include <bit>

#include "driver/core/dpl/stream/extstream.h"
#include "foundation/text/OString.h"

namespace kestrun {
namespace {

// The bits of register 2.
constexpr uint8_t kFeedModeBits = 0x30;
constexpr uint8_t kContinuousBit = 0x40;
constexpr uint8_t kTransferBit = 0x80;

std::string BuildCommand(std::string_view command) {
  return ControlCodes::kStx + std::string(command) + '\r';
}

}  // namespace

void PrinterStateTracker::Reset() {
  pending_.clear();
  mask_ = value_ = 0;
}

void PrinterStateTracker::Change(uint8_t mask, uint8_t value) {
  mask_ |= mask;
  value_ = static_cast<uint8_t>((value_ & ~mask) | value << std::countr_zero(mask));
}

void PrinterStateTracker::SetContinuous(bool on) { Change(kContinuousBit, on); }
void PrinterStateTracker::SetFeedMode(FeedMode mode) {
  Change(kFeedModeBits, static_cast<uint8_t>(mode));
}
void PrinterStateTracker::SetPrintMethod(bool transfer) { Change(kTransferBit, transfer); }

std::string PrinterStateTracker::BuildRegisterCommands() {
  if (mask_ == 0) return {};
  const uint8_t change[] = {std::exchange(mask_, 0), std::exchange(value_, 0)};
  return BuildCommand(("j2" + OString::FromHex(change)).Narrow());
}

std::string PrinterStateTracker::BuildUnitCommand() { return BuildCommand("u0"); }

void PrinterStateTracker::WriteJobStart(extstream& stream) {
  stream.WriteStx("KIS").EndLine();
  label_sensing_sent_ = true;
  SetFeedMode(FeedMode::TearOff);
}

void PrinterStateTracker::WriteShutdownOnce(extstream& stream) {
  if (!std::exchange(shutdown_sent_, true)) stream.WriteSoh("D").EndLine();
}

void PrinterStateTracker::WriteRtcOnce(extstream& stream) {
  if (std::exchange(shutdown_sent_, false)) stream.WriteSoh("RTCDOP").EndLine();
}

void PrinterStateTracker::SetCutState(extstream& stream) {
  if (follows_job_settings_) WriteCutState(stream, stream.GetJobSettings().IsCutting());
}

void PrinterStateTracker::WriteCutState(extstream& stream, bool cutting) {
  if (std::exchange(cutting_, cutting) == cutting) return;
  SetFeedMode(cutting ? FeedMode::Cut : FeedMode::TearOff);
  stream.WriteString(BuildRegisterCommands());
}

// A pause without a cut is one of the register's feed modes.
void PrinterStateTracker::WritePauseIfNeeded(extstream& stream) const {
  if (!follows_job_settings_) return;
  const DplJobSettings settings = stream.GetJobSettings();
  if (settings.IsCutting() && settings.IsPausing()) stream.WritePause();
}

void PrinterStateTracker::WriteJobEnd(extstream& stream) {
  WriteCutState(stream, false);
  if (label_sensing_sent_) stream.WriteStx("KIR").EndLine();
}

}  // namespace kestrun
