#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/containers/ByteReader.h"
#include "model/capabilities/BarCodeSymbology.h"

namespace kestrun {

// The head of the record of a two-dimensional bar code, and the parameter block of such a data
// font. The data follows it. Lengths are in dots.
struct UT2DBarCodeData {
  static constexpr uint32_t kEscapeCode = 11009;

  // The option words as one of the ...Parameters below.
  template <PlainData Parameters>
  Parameters GetOptions() const {
    return ByteReader(options).PaddedAt<Parameters>(0);
  }
  template <PlainData Parameters>
  void SetOptions(const Parameters& parameters) {
    static_assert(sizeof parameters <= sizeof options);
    StoreBytes(options, 0, BytesOf(parameters));
  }

  uint16_t size;  // of the head, and so the offset of the text
  uint16_t reserved1;
  uint16_t data_length;  // of the text with its NUL
  BarCodeSymbology symbology;
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
  uint16_t rotation;  // quarter turns
  uint16_t module_width;
  uint16_t reserved2;
  uint16_t markup_flags;  // the job's, filled in by the device
  uint16_t human_readable;
  uint16_t human_readable_above;
  uint16_t variable_data;
  uint16_t serialized_data;
  int32_t increment;
  uint16_t reserved3;
  std::array<uint8_t, 26> options;  // each symbology gives them its own meaning
};

static_assert(sizeof(UT2DBarCodeData) == 72);
static_assert(offsetof(UT2DBarCodeData, symbology) == 6);
static_assert(offsetof(UT2DBarCodeData, rotation) == 24);
static_assert(offsetof(UT2DBarCodeData, markup_flags) == 30);
static_assert(offsetof(UT2DBarCodeData, variable_data) == 36);
static_assert(offsetof(UT2DBarCodeData, options) == 46);

// PDF417 and MicroPDF417.
struct PDF417Parameters {
  uint16_t row_factor;  // a row's height in module widths
  uint16_t truncated;
  int16_t security_level;  // negative leaves it to the driver
  uint16_t reserved;
  uint16_t rows;
  uint16_t columns;
};

struct DataMatrixParameters {
  static constexpr uint16_t kEcc200 = 200;

  uint16_t ecc;
  uint16_t format;
  // In a font, the function code that leads the data. In a record, either byte overrides `format`.
  uint8_t function_code;
  uint8_t uses_function_code;
  uint16_t reserved;
  uint16_t rows;
  uint16_t columns;
  uint16_t rectangular;
};

struct MaxiCodeParameters {
  // Modes 2 and 3 carry a postal code, a country and a class of service.
  bool IsStructuredCarrierMessage() const { return mode == 2 || mode == 3; }

  uint16_t mode;
};

// QR Code and Micro QR Code.
struct QRCodeParameters {
  uint16_t model;
  uint16_t error_correction;  // 'L', 'M', 'Q' or 'H'
  uint16_t mask;              // 9 and above leave it to the printer
  char mode;                  // 'A', 'B', 'K' or 'N': the marker that a font puts before its data
  uint8_t reserved;
  uint16_t manual;  // the data holds such markers
};

enum class AztecKind : uint16_t { BySizeValue, Compact, Full, Rune };

struct AztecParameters {
  int16_t size_value;
  int16_t layers;
  AztecKind kind;
};

enum class DataBarType : uint16_t {
  Omnidirectional,
  Truncated,
  Stacked,
  StackedOmnidirectional,
  Limited,
  Expanded,
  ExpandedStacked,
};

// GS1 DataBar (RSS) and Composite.
struct DataBarParameters {
  DataBarType type;
  uint16_t linear_height;
  uint16_t segments;  // in a row
  // Composite only: the data is its linear part followed by its two-dimensional part.
  uint16_t linear_length;
  uint16_t composite_length;
};

static_assert(offsetof(PDF417Parameters, rows) == 8);
static_assert(offsetof(DataMatrixParameters, rows) == 8);
static_assert(offsetof(QRCodeParameters, manual) == 8);
static_assert(offsetof(DataBarParameters, composite_length) == 8);

}  // namespace kestrun
