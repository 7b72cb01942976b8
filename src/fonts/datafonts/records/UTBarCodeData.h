#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "fonts/datafonts/records/Code128Characters.h"
#include "model/capabilities/BarCodeSymbology.h"

namespace kestrun {

// The head of the record of a one-dimensional bar code, and the parameter block of such a data
// font. The data follows it. Lengths are in dots.
struct UTBarCodeData {
  static constexpr uint32_t kEscapeCode = 11008;

  // The bits of `options`, which only Code 128 uses.
  static constexpr uint32_t kCode128ModeMask = 0x00F;
  static constexpr uint32_t kLeadingFnc1 = 0x100;
  static constexpr uint32_t kTrustApplicationIdentifier = 0x200;  // whatever the data's length

  Code128Mode GetCode128Mode() const {
    return static_cast<Code128Mode>(options & kCode128ModeMask);
  }
  void SetCode128Mode(Code128Mode mode) {
    options = (options & ~kCode128ModeMask) | static_cast<uint32_t>(mode);
  }
  bool HasLeadingFnc1() const { return (options & kLeadingFnc1) != 0; }

  // Wide to narrow, in hundredths.
  int32_t GetRatio() const { return ratio_whole * 100 + ratio_hundredths; }
  void SetRatio(uint32_t hundredths) {
    ratio_whole = static_cast<uint16_t>(hundredths / 100);
    ratio_hundredths = static_cast<uint16_t>(hundredths % 100);
  }

  uint16_t size;         // of the head, and so the offset of the text
  uint16_t data_length;  // of the text with its NUL
  int32_t x;
  int32_t y;
  uint32_t markup_flags;  // the job's, filled in by the device
  uint32_t reserved1;
  int32_t width;
  int32_t height;
  int32_t secondary_height;  // a further length along the bars
  BarCodeSymbology symbology;
  uint16_t narrow_width;
  uint16_t wide_width;
  uint16_t narrow_space_width;
  uint16_t wide_space_width;
  uint16_t ratio_whole;  // wide to narrow; 0 when it is not set
  uint16_t ratio_hundredths;
  uint16_t rotation;  // quarter turns
  uint16_t check_digit;
  uint16_t check_digit_shown;
  uint16_t human_readable;
  uint16_t human_readable_above;
  uint16_t start_character;  // Codabar and Code 39; the start code of Code 128
  uint16_t stop_character;
  uint16_t variable_data;
  uint16_t serialized_data;
  int32_t increment;
  uint16_t add_on_digits;  // 0, 2 or 5; in a font any other value lets the data's length choose
  uint16_t reserved2;
  std::array<uint16_t, 2> reserved_switches;  // on in a new font
  std::array<uint8_t, 16> reserved3;
  uint32_t options;
};

static_assert(sizeof(UTBarCodeData) == 96);
static_assert(offsetof(UTBarCodeData, markup_flags) == 12);
static_assert(offsetof(UTBarCodeData, width) == 20);
static_assert(offsetof(UTBarCodeData, symbology) == 32);
static_assert(offsetof(UTBarCodeData, rotation) == 46);
static_assert(offsetof(UTBarCodeData, human_readable) == 52);
static_assert(offsetof(UTBarCodeData, variable_data) == 60);
static_assert(offsetof(UTBarCodeData, add_on_digits) == 68);
static_assert(offsetof(UTBarCodeData, options) == 92);

}  // namespace kestrun
