// The commands that say what happens to a printed label, and where it stops.
#include <algorithm>

#include "driver/core/dpl/model/extmodel.h"
#include "driver/core/dpl/stream/extstream.h"
#include "foundation/math/Arithmetic.h"

namespace kestrun {
namespace {

constexpr int32_t kLastStopPosition = 999;

bool IsTearOffOrPause(MediaMode mode) {
  return mode == MediaMode::TearOff || mode == MediaMode::TearOffWithSensor ||
         mode == MediaMode::Pause;
}

int32_t GetStopDistance(const DplJobSettings& settings) {
  switch (settings.media_mode) {
    case MediaMode::None: return settings.GetHundredths(DplLength::PlainStop);
    case MediaMode::Rewind: return settings.GetHundredths(DplLength::RewindStop);
    case MediaMode::PeelWithSensor:
    case MediaMode::PeelWithPause: return settings.GetHundredths(DplLength::PeelStop);
    default:
      return settings.GetHundredths(settings.IsCutMode() ? DplLength::CutStop
                                                         : DplLength::TearOffStop);
  }
}

}  // namespace

void extstream::WriteMediaHandling(const DplJobSettings& settings, int32_t default_label_offset) {
  if (settings.media_mode >= MediaMode::KeepCurrent) return;
  WriteSwitchCommand(settings);
  const bool snbc = GetDplModel().IsSNBCBPLA();
  const std::string commands = snbc ? BuildSnbcMediaCommands(settings, default_label_offset)
                                    : BuildMediaCommands(settings, default_label_offset);
  if (commands == media_commands_) return;
  media_commands_ = commands;
  WriteString(commands);
  if (snbc) WriteRowOffset(settings.GetHundredths(DplLength::LabelOffset));
}

void extstream::WriteSwitchCommand(const DplJobSettings& settings) {
  const MediaMode mode = settings.media_mode;
  if (mode == MediaMode::KeepCurrent) return;
  const bool present = mode == MediaMode::PeelWithSensor ||
                       (mode == MediaMode::TearOffWithSensor && settings.cut_count != 0);
  const std::string command =
      BuildSwitchCommand(settings.IsCutting(), present, settings.Has(DplFlag::SpecialRibbon));
  if (command == switch_command_) return;
  switch_command_ = command;
  if (!GetDplModel().IsSNBCBPLA()) WriteString(command);
}

std::string extstream::BuildMediaCommands(const DplJobSettings& settings,
                                          int32_t default_label_offset) const {
  const extmodel& model = GetDplModel();
  const MediaMode mode = settings.media_mode;
  std::string commands;
  if (model.Has(DplFeature::FormEjection)) {
    commands = BuildFormEjectionCommand(mode == MediaMode::TearOff ||
                                        (IsTearOffOrPause(mode) && settings.cut_count != 0));
  }
  if (mode == MediaMode::Rewind && model.Has(DplFeature::CitizenRewind))
    commands += BuildRewindCommand();

  bool form_stop = model.Has(DplFeature::FormStopPosition);
  if (mode == MediaMode::None || mode == MediaMode::Rewind) {
    if (!model.Has(DplFeature::StopOffsetInAllModes)) return commands;
    form_stop = form_stop && mode == MediaMode::None && model.IsArgoxPPLA();
  }
  const int32_t distance = GetStopDistance(settings);
  return commands + (form_stop ? BuildFormStopCommand(WrappingAdd(default_label_offset, distance))
                               : BuildPresentDistanceCommand(distance));
}

std::string extstream::BuildSnbcMediaCommands(const DplJobSettings& settings,
                                              int32_t default_label_offset) {
  const int32_t distance = GetStopDistance(settings);
  switch (settings.media_mode) {
    case MediaMode::None:
    case MediaMode::Rewind:
      tracker_.SetFeedMode(FeedMode::TearOff);
      return BuildSnbcStopCommand(distance, SnbcStop::Feed);
    case MediaMode::TearOff:
    case MediaMode::TearOffWithSensor:
      tracker_.SetFeedMode(FeedMode::TearOff);
      return BuildSnbcStopCommand(
          WrappingAdd(GetDplModel().GetNumber(DplNumber::TearOffLine), distance), SnbcStop::Feed);
    case MediaMode::Pause:
      tracker_.SetFeedMode(FeedMode::Pause);
      return BuildSnbcStopCommand(distance, SnbcStop::Pause);
    case MediaMode::PeelWithSensor:
      tracker_.SetFeedMode(FeedMode::Peel);
      return BuildFormStopCommand(WrappingAdd(default_label_offset, distance));
    case MediaMode::PeelWithPause:
      tracker_.SetFeedMode(FeedMode::Peel);
      return BuildFormStopCommand(0) + BuildSnbcStopCommand(distance, SnbcStop::Peel);
    default: return BuildSnbcStopCommand(distance, SnbcStop::Cut);
  }
}

std::string extstream::BuildCommand(std::string_view command) const {
  return codes_.stx + std::string(command) + "\r\n";
}

std::string extstream::BuildSwitchCommand(bool cutter, bool present, bool special_ribbon) const {
  return BuildCommand('V' + std::to_string(cutter + 2 * special_ribbon + 4 * present));
}

std::string extstream::BuildFormStopCommand(int32_t position) const {
  return BuildCommand('f' + FormatFixedNumber(std::clamp(position, 0, kLastStopPosition), 3));
}

std::string extstream::BuildFormEjectionCommand(bool on) const {
  return BuildCommand(codes_.esc + std::string(on ? "t1" : "t0"));
}

std::string extstream::BuildRewindCommand() const {
  return BuildCommand(codes_.esc + std::string("r"));
}

std::string extstream::BuildPresentDistanceCommand(int32_t distance) const {
  return BuildCommand("Kf" + FormatFixedNumber(std::clamp(distance, 0, kLargestDistance), 4));
}

std::string extstream::BuildSnbcStopCommand(int32_t distance, SnbcStop kind) {
  constexpr int32_t kLargestShift = 99;
  if (kind == SnbcStop::Feed) {
    tracker_.AppendPending(
        BuildCommand("JP" + FormatFixedNumber(std::clamp(distance, 0, kLastStopPosition), 3)));
    return {};
  }
  const std::string shift = BuildCommand(
      "Kf" + FormatFixedNumber(std::clamp(distance, -kLargestShift, kLargestShift), 2));
  return kind == SnbcStop::Pause ? BuildFormStopCommand(0) + shift : shift;
}

}  // namespace kestrun
