#pragma once

#include <string>
#include <string_view>

#include "fonts/datafonts/records/UTRFIDData.h"

namespace kestrun {

// Packs values into the bit fields of an RFID tag. All results are upper-case hexadecimal text.
//
// A data format lists the fields, separated by ";", each a width in bits and how it is filled:
//   38          the next value, read in the data mode
//   48#A        the next value, read as hexadecimal (H), ASCII (A), decimal (D) or binary (B)
//   140#E(ASC7) the next value in one of the named encodings of the EPC Tag Data Standard
//   8:30        a hexadecimal constant
//   44:P1       a company prefix, as wide as its partition, whose number goes to the field before
//   44:P2       the next value, in the bits that the company prefix left over
class RFIDTagDataEncoder {
 public:
  // Whole bytes, from the values that ";" separates in `data`. A missing value counts as empty and
  // one that is too long keeps its low bits. A format that cannot be laid out gives no data, nor
  // does a decimal company prefix without its value.
  static std::string Encode(std::string_view format, std::string_view data, RFIDDataMode mode);

  // One value, without the characters that the mode does not allow.
  static std::string EncodeByMode(RFIDDataMode mode, std::string_view value);

  // Exact, and without leading zeros: zero gives the empty text, and so does a number too long
  // for any tag record, which is refused as damaged.
  static std::string DecimalToHex(std::string_view digits);

  // The EPC partition with the narrowest company prefix that has room for `bits`.
  static size_t PartitionForBits(size_t bits);
};

}  // namespace kestrun
