// The option bits of a SymbologyEntry. Each family gives its own meaning to the low 24 bits; those
// named No... are set when the printer lacks the feature.
#pragma once

#include <cstdint>

namespace kestrun {

// Wide-to-narrow ratios, for the symbologies that have two bar widths.
enum class RatioOption : uint32_t {
  // The ratios take bits 12 to 23, in rising order after Variable, and leave the bits below 0x1000
  // to the options of the family itself. The same bits mean other things in families without
  // ratios: 0x2000 is Ratio2To1 here but ECC200 in DataMatrixOption, so a word can be read only
  // once its family is known.
  Variable = 0x001000,
  Ratio2To1 = 0x002000,
  Ratio11To5 = 0x004000,
  Ratio9To4 = 0x008000,
  Ratio7To3 = 0x010000,
  Ratio12To5 = 0x020000,
  Ratio5To2 = 0x040000,
  Ratio13To5 = 0x080000,
  Ratio8To3 = 0x100000,
  Ratio11To4 = 0x200000,
  Ratio14To5 = 0x400000,
  Ratio3To1 = 0x800000,
};

enum class Code39Option : uint32_t {
  NoFullASCII = 0x1,
  StartStopRequired = 0x2,
  CheckDigitRequired = 0x4,
  StartStopVariable = 0x8,
};

enum class Code93Option : uint32_t { NoFullASCII = 0x1 };

enum class Code128Option : uint32_t {
  // The No... bits count the other way from the rest: a zero word denies automatic encoding, yet
  // grants manual encoding and all four function codes.
  AutoEncoding = 0x01,
  NoManualEncoding = 0x02,
  FixedEncoding = 0x04,
  AutoAEncoding = 0x08,
  NoFunctionCode1 = 0x10,
  NoFunctionCode2 = 0x20,
  NoFunctionCode3 = 0x40,
  NoFunctionCode4 = 0x80,
  // The union of the four bits above, 0x10 + 0x20 + 0x40 + 0x80, and not a flag of its own.
  NoFunctionCodes = 0xF0,
};

enum class CodabarOption : uint32_t { StartStopRequired = 0x1, StartStopUppercase = 0x2 };

enum class Interleaved2of5Option : uint32_t { CheckDigitRequired = 0x1, NoBearerBars = 0x2 };

// MSI and Industrial 2 of 5.
enum class CheckDigitOption : uint32_t { Required = 0x1 };

enum class UPCEANOption : uint32_t {
  CheckDigitRequired = 0x1,
  NumberSystem1 = 0x2,
  GuardBarVariable = 0x4,
  GuardBarWithoutHumanReadable = 0x8,
};

enum class SupplementOption : uint32_t {
  // A supplement of n characters has the bit 1 << (n - 1), so Attached5 is 1 << 4 = 0x10.
  Attached1 = 0x01,
  Attached2 = 0x02,
  Attached3 = 0x04,
  Attached4 = 0x08,
  Attached5 = 0x10,
};

enum class PDF417Option : uint32_t {
  NoTruncated = 0x1,
  AutoCorrectionLevel = 0x2,
  AutoColumns = 0x4
};

enum class MicroPDF417Option : uint32_t { NoAutoSize = 0x1 };

enum class DataMatrixOption : uint32_t {
  ECC000 = 0x0001,
  ECC010 = 0x0002,
  ECC040 = 0x0004,
  ECC050 = 0x0008,
  ECC060 = 0x0010,
  ECC070 = 0x0020,
  ECC080 = 0x0040,
  ECC090 = 0x0080,
  ECC100 = 0x0100,
  ECC110 = 0x0200,
  ECC120 = 0x0400,
  ECC130 = 0x0800,
  ECC140 = 0x1000,
  ECC200 = 0x2000,
  WhiteOnBlack = 0x4000,
  Rectangle = 0x8000,
  // The feature bits follow the error correction levels, one bit for each level. Function code 1
  // has another bit here than in Code128Option, where it is 0x10; that bit is ECC060 here.
  NoFunctionCode1 = 0x010000,
  AutoFormatID = 0x020000,
  ManualRectangle = 0x040000,
  StructuredAppend = 0x080000,
  NoAutoSize = 0x100000,
  FunctionCode7 = 0x200000,
  FunctionCode3 = 0x400000,
};

enum class MaxiCodeOption : uint32_t {
  // Mode n has the bit 1 << (n - 2), so Mode6 is 1 << 4 = 0x10.
  Mode2 = 0x01,
  Mode3 = 0x02,
  Mode4 = 0x04,
  Mode5 = 0x08,
  Mode6 = 0x10,
  ZipperBlock = 0x20,
  ContrastBlock = 0x40,
  StructuredAppend = 0x80,
};

// QR Code; Micro QR Code has the modes and masks only.
enum class QRCodeOption : uint32_t {
  Model1 = 0x01,
  Model2 = 0x02,
  // Manual and automatic have separate bits, so both can be on offer at once: 0x04 + 0x08 = 0x0C
  // for the mode.
  ManualMode = 0x04,
  AutoMode = 0x08,
  ManualMask = 0x10,
  AutoMask = 0x20,
  StructuredAppend = 0x40,
};

enum class JapanPostOption : uint32_t { HighPriority = 0x1 };

enum class CodablockOption : uint32_t { TypeA = 0x1, TypeE = 0x2, TypeF = 0x4 };

enum class AztecOption : uint32_t {
  AutoType = 0x01,
  Compact = 0x02,
  Full = 0x04,
  WhiteOnBlack = 0x08,
  AutoErrorCorrection = 0x10,
  AutoLayers = 0x20,
  StructuredAppend = 0x40,
  Rune = 0x80,
};

// RSS and Composite; the types from EAN8 on are Composite's alone.
enum class RSSOption : uint32_t {
  RSS14 = 0x0001,
  Truncated = 0x0002,
  Stacked = 0x0004,
  Omnidirectional = 0x0008,
  Limited = 0x0010,
  Expanded = 0x0020,
  ExpandedStacked = 0x0040,
  EAN8 = 0x0100,
  EAN13 = 0x0200,
  UPCA = 0x0400,
  UPCE = 0x0800,
  Code128CompositeAB = 0x1000,
  Code128CompositeC = 0x2000,
  ManualSegmentsPerRow = 0x10000,
};

enum class TelepenOption : uint32_t { CheckDigitRequired = 0x1, NumericMode = 0x2 };

enum class PlanetOption : uint32_t { Digits12 = 0x1, Digits14 = 0x2 };

}  // namespace kestrun
