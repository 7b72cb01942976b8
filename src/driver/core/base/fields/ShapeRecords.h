// The records that describe lines and boxes, from GDI, driver commands and escapes alike.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrun {

inline constexpr uint32_t kColorBlack = 0;
inline constexpr uint32_t kColorWhite = 0xFFFFFF;
inline constexpr uint32_t kColorInverse = 0xFFFFFFFF;

struct LineRecord {
  uint16_t size = sizeof(LineRecord);
  int16_t x = 0;
  int16_t y = 0;
  uint16_t length = 0;
  uint16_t thickness = 0;
  uint16_t reserved = 0;
  uint16_t vertical = 0;
  uint16_t diagonal = 0;  // the line runs from (x, y) to (end_x, end_y)
  int16_t end_x = 0;
  int16_t end_y = 0;
  uint32_t color = kColorBlack;

  bool operator==(const LineRecord&) const = default;
};
static_assert(sizeof(LineRecord) == 24);
static_assert(offsetof(LineRecord, vertical) == 12);
static_assert(offsetof(LineRecord, end_x) == 16);
static_assert(offsetof(LineRecord, color) == 20);

struct BoxRecord {
  static constexpr uint16_t kEllipseRadius = 0xFFFF;

  uint16_t size = sizeof(BoxRecord);
  int16_t x = 0;
  int16_t y = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  uint16_t fill = 0;
  uint16_t thickness = 0;
  uint16_t radius = 0;  // of the corners
  uint32_t color = kColorBlack;
  uint32_t reserved = 0;

  bool operator==(const BoxRecord&) const = default;
};
static_assert(sizeof(BoxRecord) == 24);
static_assert(offsetof(BoxRecord, fill) == 10);
static_assert(offsetof(BoxRecord, radius) == 14);
static_assert(offsetof(BoxRecord, color) == 16);

}  // namespace kestrun
