/*
 * Encodes a text by the font's data format if it has one, and otherwise as a single value in the
 * font's data mode; text with template or clock markup passes through unchanged.
 */
#include "fonts/datafonts/encoders/DataFontEncoder_RFID.h"

#include <algorithm>

#include "fonts/datafonts/encoders/ByteText.h"
#include "fonts/datafonts/encoders/RFIDTagDataEncoder.h"

namespace kestrun {

std::string DataFontEncoder_RFID::Encode() const {
  const std::string& input = GetInput();
  if (HasTemplateOrClockMarkup()) return input;
  const RFIDDataMode mode = font_.GetDataMode();
  if (const OString format = font_.GetDataFormat(); !format.IsEmpty()) {
    return RFIDTagDataEncoder::Encode(format.Narrow(), input, mode);
  }

  // A decimal number comes without leading zeros, but a tag takes whole bytes.
  const std::string hex = RFIDTagDataEncoder::EncodeByMode(mode, input);
  // DecimalToHex strips zeros, so "0" yields nothing. The digits are checked as well, because a
  // text without digits and a number with too many also yield nothing, and neither may pass for
  // zero.
  const bool is_zero = hex.empty() && mode == RFIDDataMode::Decimal &&
                       std::any_of(input.begin(), input.end(), IsAsciiDigit<char>) &&
                       std::none_of(input.begin(), input.end(),
                                    [](char c) { return IsAsciiDigit<char>(c) && c != '0'; });
  return is_zero ? "00" : PadToMultiple(hex, 2);
}

OString DataFontEncoder_RFID::GetEncodedText() const { return Encode(); }

FieldRecord<UTRFIDData> DataFontEncoder_RFID::BuildEscapeRecord() const {
  return FieldRecord<UTRFIDData>::Make(font_.GetBlock(), Encode());
}

}  // namespace kestrun
