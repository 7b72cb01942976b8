#pragma once

#include <cstdint>

namespace kestrun {

// The numbering of bar code symbologies that capability records, data fonts and bar code escapes
// share. A value read from outside may be any 16-bit number.
enum class BarCodeSymbology : uint16_t {
  Code39FullASCII = 0,
  Code39 = 1,
  Code93 = 2,
  Code128 = 3,
  Codabar = 4,
  Interleaved2of5 = 5,
  MSI = 6,
  UPCA = 7,
  UPCE = 8,
  EAN13 = 9,
  EAN8 = 10,
  Supplemental2 = 11,
  Supplemental5 = 12,
  Postnet = 13,
  CodeOne = 14,
  PDF417 = 15,
  DataMatrix = 16,
  MaxiCode = 17,
  QRCode = 18,
  RoyalMail = 19,
  AustralianPost = 20,
  JapanPost = 21,
  KIX = 22,
  FIM = 23,
  Code11 = 24,
  Code16K = 25,
  Code49 = 26,
  Codablock = 27,
  MicroPDF417 = 28,
  Aztec = 29,
  AztecMesa = 30,
  RSS = 31,
  Composite = 32,
  Planet = 33,
  CPCode = 34,
  Vericode = 35,
  Telepen = 36,
  MicroQRCode = 37,
  USPS4State = 38,
  Industrial25 = 39,
};

// The identifiers 40 to 45 have entries in the capabilities record, but carry no symbology.
inline constexpr uint16_t kBarCodeSymbologyCount = 46;

}  // namespace kestrun
