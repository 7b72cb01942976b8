#include "driver/core/dpl/settings/DplJobSettings.h"

#include <algorithm>
#include <bit>

#include "foundation/math/Micrometres.h"
#include "settings/job/devmode/PrivateDevmode.h"

namespace kestrun {
namespace {

// By SensorType.
constexpr uint32_t kSensorCodes[] = {12, 4, 8, 1, 2, 0, 3};

// A two-bit choice, of which the last value is not in use.
template <typename Choice>
Choice ToChoice(uint32_t bits) {
  return static_cast<Choice>(bits == 3 ? 0 : bits);
}

}  // namespace

DplJobSettings DplJobSettings::From(const PrivateDevmode& block) {
  return block.GetLanguageSettings<DplJobSettings>();
}

uint32_t DplJobSettings::GetBits(DplFlag field) const {
  return (flags & field).GetRaw() >> std::countr_zero(static_cast<uint32_t>(field));
}

void DplJobSettings::SetBits(DplFlag field, uint32_t value) {
  const Flags<DplFlag> bits(value << std::countr_zero(static_cast<uint32_t>(field)));
  flags.Clear(field).Set(bits & field);
}

SensorType DplJobSettings::GetSensorType() const {
  const auto* code =
      std::find(std::begin(kSensorCodes), std::end(kSensorCodes), GetBits(DplFlag::SensorCode));
  return code == std::end(kSensorCodes) ? SensorType::None
                                        : static_cast<SensorType>(code - kSensorCodes);
}

void DplJobSettings::SetSensorType(SensorType type) {
  SetBits(DplFlag::SensorCode, kSensorCodes[static_cast<size_t>(type)]);
}

SensorPosition DplJobSettings::GetSensorPosition() const {
  return ToChoice<SensorPosition>(GetBits(DplFlag::SensorPosition));
}

PrintMethod DplJobSettings::GetPrintMethod() const {
  return ToChoice<PrintMethod>(GetBits(DplFlag::PrintMethod));
}

int32_t DplJobSettings::GetHundredths(DplLength length) const {
  const int32_t lengths[] = {cut_stop,  spare_length, tear_off_stop, label_offset,
                             peel_stop, plain_stop,   rewind_stop};
  return lengths[static_cast<size_t>(length)] / kMicrometresPerHundredth;
}

bool DplJobSettings::IsCutMode() const {
  return media_mode == MediaMode::Cut || media_mode == MediaMode::CutPause || IsPartialCutMode();
}

bool DplJobSettings::IsPartialCutMode() const {
  return media_mode == MediaMode::PartialCut || media_mode == MediaMode::PartialCutPause;
}

bool DplJobSettings::IsPausing() const {
  using enum MediaMode;
  return (media_mode == Pause || media_mode == CutPause || media_mode == PartialCutPause) &&
         cut_count > 0;
}

}  // namespace kestrun
