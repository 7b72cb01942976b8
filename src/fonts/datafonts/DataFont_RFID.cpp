/*
 * Keeps the tag parameters in one block, filled from stored bytes or by the setters. The tag type
 * code can decide the data mode, so a mode of the caller's own choice has to be set after it.
 */
#include "fonts/datafonts/DataFont_RFID.h"

#include <algorithm>
#include <utility>

namespace kestrun {
namespace {

constexpr uint32_t kRawHexadecimalCode = 0xFFFF;

// The EPC schemes, whose values are written in decimal.
bool IsDecimalScheme(uint32_t code) {
  struct Range {
    uint32_t first;
    uint32_t last;
  };
  // Both ends of a range belong to it, so 0x303 and 0x305 are decimal, while 0x302 is not.
  constexpr Range kRanges[] = {{0x101, 0x105}, {0x140, 0x140}, {0x201, 0x20B},
                               {0x240, 0x240}, {0x301, 0x301}, {0x303, 0x305},
                               {0x308, 0x308}, {0x30B, 0x30C}, {0x388, 0x388}};
  return std::any_of(std::begin(kRanges), std::end(kRanges),
                     [code](Range range) { return code >= range.first && code <= range.last; });
}

}  // namespace

DataFont_RFID::DataFont_RFID() {
  SetKind(DataFontKind::RFID);
  SetNonGraphic(true);
  block_.size = sizeof block_;
}

bool DataFont_RFID::SetHeader(ByteView stored) {
  if (!CopyStoredBlock(stored, sizeof block_, WritableBytesOf(block_))) return false;
  block_.size = sizeof block_;
  // Stored bytes may fill the whole array, and GetDataFormat reads up to a terminator.
  block_.data_format.back() = '\0';
  return true;
}

RFIDTagFamily DataFont_RFID::GetTagTypeGroup() const {
  const RFIDTagType type = block_.tag_type;
  const RFIDTagFamily family = BitFlagToIndex(type);
  // That look-up takes an unknown type for EPC; a font takes it for the first family.
  const bool is_unknown = family == RFIDTagFamily::EPC && type != RFIDTagType::EPCClass0Plus &&
                          type != RFIDTagType::EPCClass1;
  return is_unknown ? RFIDTagFamily::TagIt : family;
}

void DataFont_RFID::SetTagType(uint32_t code) {
  // Setting the same code again returns early, so a data mode chosen since then survives. Codes
  // outside both tests below leave the mode alone.
  if (std::exchange(block_.tag_type_code, code) == code) return;
  if (IsDecimalScheme(code)) SetDataMode(RFIDDataMode::Decimal);
  if (code == kRawHexadecimalCode) SetDataMode(RFIDDataMode::Hexadecimal);
}

OString DataFont_RFID::GetDataFormat() const { return block_.data_format.data(); }

void DataFont_RFID::SetDataFormat(std::string_view format) {
  StringCopyPadded(block_.data_format, format);
  block_.data_format.back() = '\0';
}

}  // namespace kestrun
