// The commands outside a label: the printer's set-up, its memory and its RFID encoder.
#include <algorithm>
#include <utility>

#include "driver/core/dpl/model/extmodel.h"
#include "driver/core/dpl/stream/extstream.h"
#include "foundation/math/Micrometres.h"

namespace kestrun {

// The model is tested before the feature flag, so an SNBC BPLA printer goes through the tracker
// even where it has the flag as well. A printer that is neither gets nothing.
void extstream::WriteSohD() {
  if (GetDplModel().IsSNBCBPLA()) {
    tracker_.WriteShutdownOnce(*this);
  } else if (GetDplModel().Has(DplFeature::SohShutdown)) {
    WriteSoh("D").EndLine();
  }
}

void extstream::WriteContinuousLength(int32_t length) {
  // A negative length goes out as 0 and one above the largest distance as that distance, so the
  // value keeps within the range of its four-digit field.
  WriteStx("c").WriteFixedNumber(std::clamp(length, 0, kLargestDistance), 4).EndLine();
}

// A printer without a reflective sensor has no choice to be told of.
void extstream::WriteSensor(std::string_view command, bool zero_first) {
  // The zero length does not depend on the sensor: a printer without a reflective one still gets
  // it when asked for.
  if (zero_first) WriteContinuousLength(0);
  if (GetDplModel().Has(DplFeature::ReflectiveSensor)) WriteStx(command).EndLine();
}

void extstream::WriteFrontRearSensor(SensorPosition position) {
  // Unset sends nothing and so leaves the printer as it is.
  if (position != SensorPosition::Unset)
    WriteStxEsc(position == SensorPosition::Front ? "p0" : "p1").EndLine();
}

void extstream::WriteMaxLength(int32_t length) {
  // A shorter length is raised, not refused: 300 goes out as 500.
  constexpr int32_t kShortest = 500;
  WriteStx("M").WriteFixedNumber(std::clamp(length, kShortest, kLargestDistance), 4).EndLine();
}

void extstream::WriteStartOfPrint(int32_t position) {
  constexpr int32_t kNearest = 50;
  WriteStx("O").WriteFixedNumber(std::clamp(position, kNearest, kLargestDistance), 4).EndLine();
}

void extstream::WriteRibbonSaver(bool on) {
  // Off writes nothing, so a call with false does not undo an earlier "RY".
  if (on) WriteStx("RY").EndLine();
}

void extstream::WriteWidthCommand(std::string_view syntax, int32_t width, bool semicolon) {
  // The width is passed on as it comes, without the clamp that the lengths have; its range is the
  // caller's to keep.
  WriteStx(syntax).WriteFixedNumber(width, 4).WriteString(semicolon ? ";" : "").EndLine();
}

void extstream::WriteArgoxSensorReset() {
  if (GetDplModel().IsArgoxPPLA()) WriteString(BuildCommand("c0000")).WriteStx("e").EndLine();
}

void extstream::WriteArgoxMediaFeed(int32_t gap) {
  if (!GetDplModel().Has(DplFeature::ArgoxMediaFeed)) return;
  WriteEsc("Arg").WriteChar(codes_.esc).WriteEsc("label ");
  // Both numbers are in tenths of a millimetre. The gap arrives in micrometres and the division
  // drops the rest: 3,000 gives 30, and 2,950 gives 29.
  WriteNumber(GetPageHeightTenthsMm())
      .WriteText(" ")
      .WriteNumber(gap / kMicrometresPerTenthMm)
      .WriteText("\r\n");
  WriteChar(codes_.esc).WriteEsc("exit\r\n");
}

void extstream::WriteArgoxMediaType(ArgoxMedia media, int32_t gap) {
  WriteString(BuildCommand("c0000"));
  if (GetDplModel().IsArgoxPPLA()) WriteStx(media == ArgoxMedia::Reflective ? "r" : "e").EndLine();
  WriteArgoxMediaFeed(gap);
  // The number sent is the enumerator's own value, so renumbering ArgoxMedia would change the
  // command.
  WriteEsc("KI").WriteNumber(static_cast<int32_t>(media)).EndLine();
}

void extstream::WriteCitizenD(uint32_t choice) {
  // 0 leaves the printer's setting alone, 1 sends D1, and any other value sends D0.
  if (choice != 0) WriteStxEsc(choice == 1 ? "D1" : "D0").EndLine();
}

void extstream::WriteCitizenG0() {
  if (GetDplModel().IsCitizenClassIW()) WriteStxEsc("G0").EndLine();
}

void extstream::WriteKp(char module) {
  // Callers need not test the module or the model themselves; for any other pair this writes
  // nothing.
  if ((module == 'X' || module == 'Y') && GetDplModel().IsDatamaxNative()) {
    WriteStx("Kp").WriteChar(module).WriteString("0").EndLine();
  }
}

void extstream::WriteClearModule(char module) { WriteStx("q").WriteChar(module).Flush(); }

void extstream::WriteDeleteFile(std::string_view name, StoredFileKind kind, char module) {
  WriteKp(module);
  WriteStx("x").WriteChar(module).WriteChar(static_cast<char>(kind)).WriteString(name).EndLine();
}

void extstream::WritePackModule(char module) {
  WriteKp(module);
  WriteStx("z").WriteChar(module).EndLine();
}

bool extstream::WriteLabelCleanup(bool allowed, char module) {
  // The order of the tests matters. A call that is not allowed returns before the exchange and
  // leaves the flag set for a later one; an allowed call resets it, so the module is cleared once
  // for each time it was used.
  if (!allowed || !std::exchange(temporary_module_used_, false)) return false;
  WriteClearModule(module);
  return true;
}

// The result tells only whether the module was cleared; a feed speed written on the way does not
// show in it.
bool extstream::WriteJobEnd(const DplJobSettings& settings, bool allowed, char module) {
  // A label's slew speed replaces the feed speed of a printer with the Citizen emulation.
  const char feed_speed = settings.GetSpeed(DplSpeed::Feed);
  if (GetDplModel().IsCitizen() && feed_speed != settings.GetSpeed(DplSpeed::Slew) &&
      !settings.Has(DplFlag::KeepPrinterSpeeds)) {
    WriteFeedSpeed(feed_speed);
  }
  return WriteLabelCleanup(allowed, module);
}

void extstream::WriteRfidConfiguration() {
  const extmodel& model = GetDplModel();
  if (model.Has(DplFeature::ExtendedEpc)) rfid_.FitSizes(model.GetPrinterRegistry());
  if (!rfid_.GetCommand().empty()) WriteStx(rfid_.GetCommand()).EndLine();
}

}  // namespace kestrun
