#include "fonts/datafonts/DataFontOutput.h"

#include <utility>

#include "fonts/datafonts/DataFontDevice.h"
#include "fonts/datafonts/DataFont_Utility.h"
#include "fonts/datafonts/encoders/DataFontEncoder_BarCode.h"
#include "fonts/datafonts/encoders/DataFontEncoder_MagStripe.h"
#include "fonts/datafonts/encoders/DataFontEncoder_RFID.h"
#include "foundation/text/CodePages.h"

namespace kestrun {
namespace {

// At rotations 1 and 3 this looks against the writing direction. Documents may rely on it.
bool LiesFurtherAlong(const DataFontPlacement& first, const DataFontPlacement& next) {
  switch (first.rotation) {
    case 0: return first.y == next.y && first.x < next.x;
    case 1: return first.x == next.x && first.y < next.y;
    case 2: return first.y == next.y && first.x > next.x;
    case 3: return first.x == next.x && first.y > next.y;
    default: return false;
  }
}

}  // namespace

DataFontOutput::DataFontOutput(std::shared_ptr<DataFont> font, const DataFontPlacement& placement,
                               WideView text)
    : font_(std::move(font)),
      placement_(placement),
      last_piece_(placement),
      text_(WideToNarrow(TextOf(text), font_->GetCodePage())) {}

bool DataFontOutput::HasSameNonGraphicFont(const DataFontOutput& other) const {
  return font_ == other.font_ && font_->IsNonGraphic();
}

bool DataFontOutput::IsContinuedBy(const DataFontOutput& other) const {
  return font_ == other.font_ && LiesFurtherAlong(placement_, other.placement_);
}

void DataFontOutput::Append(DataFontOutput& other) {
  const bool same_line = font_ == other.font_ && LiesFurtherAlong(last_piece_, other.placement_);
  if (font_->GetKind() == DataFontKind::Utility && !same_line) text_ += "\r\n";
  text_ += other.text_;
  other.text_.clear();
  last_piece_ = other.last_piece_;
}

void DataFontOutput::TrimTrailingSpaces() {
  while (text_.ends_with(' ')) text_.pop_back();
}

void DataFontOutput::Send(DataFontDevice& device) const {
  if (text_.empty()) return;
  switch (font_->GetKind()) {
    case DataFontKind::BarCode:
    case DataFontKind::BarCode2D: return SendBarCode(device);
    case DataFontKind::RFID: return SendRfid(device);
    case DataFontKind::MagStripe: return SendMagStripe(device);
    case DataFontKind::Utility: return SendCommand(device);
    case DataFontKind::None: return;
  }
}

template <typename Record>
void DataFontOutput::SendRecord(DataFontDevice& device, Record record) const {
  record.head.variable_data = variable_;
  record.head.serialized_data = serialized_;
  record.head.increment = increment_;
  device.Escape(record.head.kEscapeCode, record.ToBytes(), {});
}

void DataFontOutput::SendBarCode(DataFontDevice& device) const {
  auto& font = static_cast<DataFont_BarCode&>(*font_);
  DataFontPlacement placement = placement_;
  if (font.GetSymbology() == BarCodeSymbology::MaxiCode) {  // always one inch square
    placement.height = device.GetResolutionX();
    placement.width = device.GetResolutionY();
    if (font.GetRotation() % 2 != 0) std::swap(placement.height, placement.width);
  }
  DataFontEncoder_BarCode encoder(font, text_, placement, device.GetModel(),
                                  device.GetIncludedFileBudget());
  if (font.IsTwoDimensional()) {
    SendRecord(device, encoder.BuildShortRecord());
  } else {
    SendRecord(device, encoder.BuildRecord());
  }
}

void DataFontOutput::SendRfid(DataFontDevice& device) const {
  const auto& font = static_cast<const DataFont_RFID&>(*font_);
  SendRecord(device, DataFontEncoder_RFID(font, text_).BuildEscapeRecord());
}

void DataFontOutput::SendMagStripe(DataFontDevice& device) const {
  const auto& font = static_cast<const DataFont_MagStripe&>(*font_);
  SendRecord(device, DataFontEncoder_MagStripe(font, text_).BuildEscapeRecord());
}

void DataFontOutput::SendCommand(DataFontDevice& device) const {
  switch (static_cast<const DataFont_Utility&>(*font_).GetSubtype()) {
    case UtilityFontType::PrinterCommand: return device.AddCommandField(text_);
    case UtilityFontType::DriverCommand: return device.ExecuteDriverCommandList(text_);
  }
}

}  // namespace kestrun
