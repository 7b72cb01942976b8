// Decimal and hexadecimal texts.
#include <cstdlib>

#include "foundation/text/HexDigits.h"
#include "foundation/text/OString.h"
#include "foundation/text/OStringData.h"

namespace kestrun {

OString OString::FromInt(int32_t value) { return std::to_string(value); }

OString OString::FromUnsigned(uint32_t value) { return std::to_string(value); }

OString& OString::AssignZeroPadded(int32_t value, int width) {
  return *this = FromIntZeroPadded(value, width);
}

OString OString::FromIntZeroPadded(int32_t value, int width) {
  // The value is widened first because the magnitude of INT32_MIN does not fit in 32 bits.
  const std::string digits = std::to_string(std::abs(int64_t{value}));
  std::string text = value < 0 ? "-" : "";
  // The width counts digits without the sign: -7 with width 3 gives "-007". A longer number is not
  // cut, and the signed size lets a negative width pass as too small.
  if (width > std::ssize(digits)) text.append(static_cast<size_t>(width) - digits.size(), '0');
  return text.append(digits);
}

OString& OString::AssignHex(ByteView bytes, ByteOrder order) {
  std::string text;
  text.reserve(2 * bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const uint8_t byte = bytes[order == ByteOrder::FirstToLast ? i : bytes.size() - 1 - i];
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 0x0F];
  }
  return Adopt(std::move(text));
}

OString OString::FromHex(ByteView bytes, ByteOrder order) {
  return OString().AssignHex(bytes, order);
}

OString OString::FromHexDword(uint32_t value) {
  // The value lies in memory with its lowest byte first, so reading from the last byte gives the
  // usual notation, in eight digits: 0x12AB is "000012AB".
  return FromHex(BytesOf(value), ByteOrder::LastToFirst);
}

}  // namespace kestrun
