// The commands that open and close a label, and those within its format.
#include <algorithm>
#include <utility>

#include "driver/core/dpl/model/extmodel.h"
#include "driver/core/dpl/stream/extstream.h"

namespace kestrun {
namespace {

std::string PadWithZeros(std::string text, size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

}  // namespace

void extstream::WriteLabelStart() {
  const extmodel& model = GetDplModel();
  if (model.IsSNBCBPLA()) {
    tracker_.Reset();
    tracker_.WriteRtcOnce(*this);
    tracker_.SetCutState(*this);
  }
  WriteStx(model.GetEnterLabelCommand()).EndLine();
  symbol_set_.clear();
  bold_ = italic_ = false;
}

void extstream::WriteFormatCommands(const DplJobSettings& settings, OPoint dot_size,
                                    bool backup_allowed, bool no_mirror) {
  const extmodel& model = GetDplModel();
  WriteDotSize(dot_size.x, dot_size.y);
  if (settings.Has(DplFlag::SendHeat)) WriteHeat(settings.heat);
  if (!settings.Has(DplFlag::KeepPrinterSpeeds)) {
    const auto write_speed = [&](char command, DplSpeed speed) {
      WriteChar(command).WriteChar(settings.GetSpeed(speed)).EndLine();
    };
    write_speed('P', DplSpeed::Print);
    if (backup_allowed && model.Has(DplFeature::BackupSpeed)) write_speed('p', DplSpeed::Backup);
    if (model.Has(DplFeature::SlewSpeed)) write_speed('S', DplSpeed::Slew);
  }
  format_attribute_.reset();
  if (!model.Has(DplFeature::StartOfPrint) && !model.IsSNBCBPLA()) {
    WriteRowOffset(settings.GetHundredths(DplLength::LabelOffset));
  }
  if (!no_mirror && IsMirrored()) WriteString("M").EndLine();
}

void extstream::WriteDotSize(int32_t width, int32_t height) {
  if (GetDplModel().IsSNBCBPLA()) return;
  WriteString("D")
      .WriteNumber(std::clamp(width, 1, 9))
      .WriteNumber(std::clamp(height, 1, 9))
      .EndLine();
}

void extstream::WriteHeat(uint32_t heat) {
  constexpr uint32_t kHottest = 30;
  if (heat <= kHottest) WriteString("H").WriteFixedNumber(static_cast<int32_t>(heat), 2).EndLine();
}

void extstream::WriteRowOffset(int32_t offset) {
  extstream& command = GetDplModel().IsSNBCBPLA() ? WriteStx("JY") : WriteString("R");
  command.WriteFixedNumber(std::clamp(offset, 0, kLargestDistance), 4).EndLine();
}

void extstream::WriteFormatAttribute(FormatAttribute attribute) {
  constexpr std::string_view kCommands[] = {"A1", "A2", "A5", "A3"};
  if (!format_attributes_on_ || std::exchange(format_attribute_, attribute) == attribute) return;
  WriteString(kCommands[static_cast<size_t>(attribute)]).EndLine();
}

void extstream::WriteTextAttributes(bool bold, bool italic) {
  if (bold == bold_ && italic == italic_) return;
  WriteString("F");
  if (std::exchange(bold_, bold) != bold) WriteString(bold ? "B+" : "B-");
  if (std::exchange(italic_, italic) != italic) WriteString(italic ? "I+" : "I-");
  EndLine();
}

void extstream::WriteFontAttributeOn() {
  if (!std::exchange(font_attribute_sent_, true)) WriteString("FA+").EndLine();
}

void extstream::WriteSymbolSet(std::string_view name) {
  if (name.empty() || name == symbol_set_) return;
  symbol_set_ = name;
  WriteString("y").WriteString(name).EndLine();
}

void extstream::WriteFieldTerminator(uint8_t terminator) {
  WriteString("T").WriteHex(BytesOf(terminator));
  EndLine();
}

void extstream::WriteCopies(uint32_t copies) {
  constexpr uint32_t kMostCopies = 99;
  const std::string text =
      GetCopiesText(std::to_string(std::clamp<uint32_t>(copies, 1, kMostCopies)));
  if (text != "1") WriteChar(codes_.count).WriteString(PadWithZeros(text, 2)).EndLine();
}

// One line as large as the label inverts all of it.
void extstream::WriteInverseLabel(bool on) {
  constexpr std::string_view kLongLineAtOrigin = "1X1100000000000l";
  // Keeps the line from making a label of variable length longer.
  constexpr int32_t kEndMargin = 8;
  if (!on) return;
  int32_t length = GetModel()->ToMapResolution(GetLabelLength(), GetResolutionY());
  if (HasStockOverride() && length > kEndMargin) length -= kEndMargin;
  WriteFormatAttribute(FormatAttribute::Xor);
  WriteString(kLongLineAtOrigin);
  WriteFixedNumber(GetPageWidthHundredths(), 4).WriteFixedNumber(length, 4).EndLine();
}

// To the printer "9999" means no end, so that very quantity takes a fifth digit.
void extstream::WriteQuantity(uint32_t count, bool unbounded) {
  constexpr uint32_t kEndless = 9999;
  const std::string text = unbounded
                               ? std::to_string(kEndless)
                               : PadWithZeros(std::to_string(count), count < kEndless ? 4 : 5);
  WriteString("Q").WriteString(GetBatchCountText(text)).EndLine();
}

}  // namespace kestrun
