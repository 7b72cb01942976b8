// The ".pfm" entries of the model database: the metrics of one printer font each. Their layout is
// close to that of Windows' printer font metrics, but not the same.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/containers/Bytes.h"
#include "platform/Gdi.h"

namespace kestrun {

#pragma pack(push, 1)

struct PfmHeader {
  // Bits of `type`.
  static constexpr uint16_t kScalable = 0x01;
  static constexpr uint16_t kDeviceFont = 0x80;
  // Bits of `pitch_and_family`.
  static constexpr uint8_t kVariablePitch = 0x01;
  static constexpr uint8_t kFamilyMask = 0xF0;

  uint16_t type;
  uint16_t points;
  uint16_t vertical_resolution;
  uint16_t horizontal_resolution;
  uint16_t ascent;
  uint16_t internal_leading;
  uint16_t external_leading;
  uint8_t italic;
  uint8_t underline;
  uint8_t strike_out;
  uint16_t weight;
  uint8_t charset;
  uint16_t pixel_width;
  uint16_t pixel_height;
  uint8_t pitch_and_family;
  uint16_t average_width;
  uint16_t maximum_width;
  uint8_t first_char;
  uint8_t last_char;
  uint8_t default_char;  // Counted from the first character, as is the break character.
  uint8_t break_char;
  uint16_t width_bytes;
  uint32_t device_offset;
  uint32_t face_offset;
  uint32_t bits_pointer;
  uint32_t bits_offset;
  uint8_t reserved;
};

static_assert(sizeof(PfmHeader) == 52);
static_assert(offsetof(PfmHeader, weight) == 17);
static_assert(offsetof(PfmHeader, first_char) == 29);
static_assert(offsetof(PfmHeader, face_offset) == 39);

// What the printer can do with the font. A stored block may end after the horizontal adjustment
// or the PANOSE record. All zeros stand for a font without a block.
struct PfmDriverInfo {
  // Bits of `capabilities`.
  static constexpr uint16_t kCanSlant = 0x1;
  static constexpr uint16_t kCanEmbolden = 0x8;
  // Bits of `flags`. The last two come from the model, not from the resource.
  static constexpr uint16_t kMagnificationMask = 0x000F;
  static constexpr uint16_t kHalfSteps = 0x00F0;
  static constexpr uint16_t kCanExpand = 0x0100;
  static constexpr uint16_t kCanCondense = 0x0200;
  static constexpr uint16_t kIndependentWidth = 0x0400;
  static constexpr uint16_t kAnyRotation = 0x0800;

  int16_t size;
  uint16_t reserved1;
  uint16_t capabilities;
  uint16_t reserved2;
  int16_t y_adjust;
  uint8_t reserved3[10];
  uint32_t selection_offset;
  uint32_t deselection_offset;
  uint16_t flags;
  int16_t x_adjust;
  uint16_t reserved4;
  PANOSE panose;
  uint16_t screen_fonts_offset;
};

static_assert(sizeof(PfmDriverInfo) == 46);
static_assert(offsetof(PfmDriverInfo, selection_offset) == 20);
static_assert(offsetof(PfmDriverInfo, flags) == 28);
static_assert(offsetof(PfmDriverInfo, panose) == 34);

#pragma pack(pop)

// The contents of one resource. Parts that it lacks are zero or empty.
struct PfmResource {
  // Nothing when the bytes do not hold all that they point to.
  static std::optional<PfmResource> Parse(ByteView bytes);

  PfmHeader header{};
  std::vector<uint16_t> widths;
  EXTTEXTMETRIC extended_metrics{};
  PfmDriverInfo driver_info{};
  std::string face_name;
  std::string selection;
  std::string deselection;
  std::string screen_fonts;
};

}  // namespace kestrun
