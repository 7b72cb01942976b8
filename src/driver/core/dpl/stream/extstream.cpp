#include "driver/core/dpl/stream/extstream.h"

#include <algorithm>
#include <cstdlib>

#include "driver/core/base/prtdev.h"
#include "driver/core/dpl/model/extmodel.h"
#include "foundation/math/Arithmetic.h"

namespace kestrun {

void extstream::LoadSettings(const extmodel& model, const PrinterRegistry& registry) {
  top_of_form_percentage_ =
      registry.GetDword("Settings:Top of Form Seek", kDefaultTopOfFormPercentage);
  codes_ = model.GetControlCodes();
}

void extstream::ResetForJob(const extmodel& model, bool format_attributes) {
  media_commands_.clear();
  switch_command_.clear();
  format_attributes_on_ = format_attributes;
  LoadSettings(model, model.GetPrinterRegistry());
  rfid_ = RfidConfiguration(model.GetPrinterRegistry());
}

const extmodel& extstream::GetDplModel() const { return AsDpl(*GetModel()); }

DplJobSettings extstream::GetJobSettings() const {
  return DplJobSettings::From(GetDevice()->GetPrivateDevmode());
}

bool extstream::IsMirrored() const {
  return GetDevice()->GetPrivateDevmode().HasFlag(PrivateFlag::Mirror);
}

int32_t extstream::GetPageWidthHundredths() const {
  return MulDivInt(GetPageWidth(), 100, GetResolutionX());
}

int32_t extstream::GetPageHeightHundredths() const {
  return MulDivInt(GetPageHeight(), 100, GetResolutionY());
}

int32_t extstream::GetMaxLabelLength() const {
  return MulDivInt(GetLabelLength(), static_cast<int32_t>(top_of_form_percentage_), 100);
}

OPoint extstream::GetDotSize() const {
  const PrinterModel& model = *GetModel();
  return {std::max(model.GetResolutionX() / GetResolutionX(), 1),
          std::max(model.GetResolutionY() / GetResolutionY(), 1)};
}

bool extstream::CanRemoveImages() const { return GetDplModel().Has(DplFeature::RemoveImage); }

void extstream::BeginCapture() {
  constexpr uint32_t kSizeOfEmptyFormat = 81;
  prtstream::BeginCapture();
  record_bytes_ = kSizeOfEmptyFormat;
}

extstream& extstream::WriteString(std::string_view text) {
  WriteText(text);
  return *this;
}

extstream& extstream::WriteChar(char c) {
  WriteByte(static_cast<uint8_t>(c));
  return *this;
}

extstream& extstream::WriteFixedNumber(int32_t value, int width, bool force_sign) {
  return WriteString(FormatFixedNumber(value, width, force_sign));
}

void extstream::WritePosition(int32_t column, int32_t row) {
  WriteFixedNumber(std::max(AdjustRow(row), 0), 4).WriteFixedNumber(column, 4);
}

void extstream::WriteNulBytes(int32_t count) {
  for (int32_t i = 0; i < count; ++i) WriteByte(0);
}

void extstream::WriteHexPairs(std::string_view text) {
  for (; IsHexPair(text); text.remove_prefix(2)) WriteByte(HexPairToByte(text));
}

// The "0" is the character with which the printer pads the number.
void extstream::WriteIncrement(char sign, int32_t amount) {
  WriteChar(sign).WriteChar('0').WriteString(std::to_string(std::abs(int64_t{amount})));
}

}  // namespace kestrun
