// The PCL bitmap soft-font format, in which DPL printers take bitmap fonts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/Bytes.h"

namespace kestrun {

struct DownloadedFontInfo;
struct SoftFontGlyph;

// The low 16 bits of a number, high byte first. Its bytes are only ever copied out with the record.
class BigEndianWord {
 public:
  constexpr BigEndianWord(int32_t value = 0)
      : bytes_{static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)} {}

 private:
  [[maybe_unused]] uint8_t bytes_[2];
};

enum class SoftFontOrientation : uint8_t { Portrait = 0, ReverseLandscape = 3 };

// Sizes are in dots unless they say otherwise.
struct FontDescriptor {
  BigEndianWord size = sizeof(FontDescriptor);
  uint8_t format = 0;     // a bitmap font
  uint8_t font_type = 2;  // nearly all 256 codes print
  uint8_t reserved1[2] = {};
  BigEndianWord baseline;
  BigEndianWord cell_width;
  BigEndianWord cell_height;
  SoftFontOrientation orientation = {};
  uint8_t proportional = 0;
  BigEndianWord symbol_set = 277;  // Roman-8
  BigEndianWord pitch;
  BigEndianWord height;    // in quarter dots
  BigEndianWord x_height;  // in quarter dots
  uint8_t reserved2[3] = {};
  uint8_t typeface = 5;
  uint8_t reserved3[2] = {};
  uint8_t quality = 2;
  uint8_t reserved4[7] = {};
  BigEndianWord first_code = 32;
  BigEndianWord last_code = 255;
  uint8_t reserved5[8] = {};
  char name[16] = {};  // without a NUL when it fills the field
};
static_assert(sizeof(FontDescriptor) == 64);
static_assert(offsetof(FontDescriptor, orientation) == 12);
static_assert(offsetof(FontDescriptor, typeface) == 25);
static_assert(offsetof(FontDescriptor, first_code) == 36);

struct CharacterDescriptor {
  uint8_t format = 4;
  uint8_t continuation = 0;
  uint8_t size = 14;       // from here on
  uint8_t data_class = 1;  // not compressed
  SoftFontOrientation orientation = {};
  uint8_t reserved = 0;
  BigEndianWord left_offset;
  BigEndianWord top_offset;
  BigEndianWord width;
  BigEndianWord height;
  BigEndianWord delta_x;  // in quarter dots
};
static_assert(sizeof(CharacterDescriptor) == 16);

FontDescriptor BuildFontDescriptor(const DownloadedFontInfo& font);
// The character's descriptor, and then its rows.
Bytes BuildCharacter(const SoftFontGlyph& glyph);

}  // namespace kestrun
