#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/containers/Flags.h"

namespace kestrun {

enum class DataFontKind : uint32_t { None, BarCode, BarCode2D, RFID, Utility, MagStripe };

enum class DataFontFlag : uint32_t { NonGraphic = 0x2, ExplicitCodePage = 0x80000000 };

// What a data font's registry value holds before the parameter block of its kind.
struct DataFontHeader {
  uint16_t weight = 400;
  int16_t size_step = 0;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strike_out = 0;
  uint8_t charset = 0;
  uint8_t output_precision = 0;
  uint8_t clip_precision = 0;
  uint8_t quality = 0;
  uint8_t pitch_and_family = 0x30;      // FF_MODERN
  std::array<char, 32> face_name = {};  // never read: the name is a value of its own
  DataFontKind kind = DataFontKind::None;
  int32_t resolution = 300;  // at which the parameter block's dots are given
  Flags<DataFontFlag> flags = {};
  uint16_t code_page = 0;
  std::array<uint8_t, 14> reserved = {};
};

static_assert(sizeof(DataFontHeader) == 72);
static_assert(offsetof(DataFontHeader, face_name) == 12);
static_assert(offsetof(DataFontHeader, kind) == 44);
static_assert(offsetof(DataFontHeader, code_page) == 56);

}  // namespace kestrun
