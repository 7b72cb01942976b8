// What the drawing of lines, boxes, texts and bar codes has in common.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "driver/core/base/fields/ShapeRecords.h"
#include "driver/core/base/geometry/InclusiveRect.h"
#include "foundation/math/OPoint.h"
#include "model/ModelRecord.h"

namespace kestrun {

class prtdev;

// A level or upright line, without the 16-bit limits of a record. It starts in the middle of its
// left or top end.
struct StraightLine {
  OPoint start;
  int32_t length = 0;
  int32_t thickness = 0;
  bool vertical = false;
  uint32_t color = kColorBlack;
};

// The nearest value that a record's word can hold.
constexpr int16_t ToPositionWord(int64_t value) {
  return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}
constexpr uint16_t ToLengthWord(int64_t value) {
  return static_cast<uint16_t>(std::clamp<int64_t>(value, 0, UINT16_MAX));
}

constexpr bool FitsRecord(int64_t x, int64_t y, int64_t width, int64_t height) {
  return x == ToPositionWord(x) && y == ToPositionWord(y) && width == ToLengthWord(width) &&
         height == ToLengthWord(height);
}

constexpr bool IsRightAnchor(Anchor anchor) {
  return anchor == Anchor::TopRight || anchor == Anchor::BottomRight;
}
constexpr bool IsBottomAnchor(Anchor anchor) {
  return anchor == Anchor::BottomLeft || anchor == Anchor::BottomRight;
}

// How much of a thickness goes into the next field. A maximum of 0 is no limit.
constexpr int32_t GetBand(int32_t remaining, int32_t maximum) {
  return maximum > 0 ? std::min(remaining, maximum) : remaining;
}

// From dots to the model's map units.
OPoint ToMapUnits(const prtdev& device, OPoint dots);
// The whole map units within the printer's rectangle.
std::optional<InclusiveRect> GetPrinterRectInMapUnits(const prtdev& device);

// The colours in which a shape is laid down, one over the other, for it to appear in the colour
// that was asked for. There are none when the printer cannot make it so.
class Coats {
 public:
  static Coats ForLine(const prtdev& device, uint32_t color);
  static Coats ForBox(const prtdev& device, uint32_t color);

  std::span<const uint32_t> GetColors() const { return {colors_, count_}; }

 private:
  Coats(const prtdev& device, uint32_t color, bool white_pen, bool inverse_pen);

  uint32_t colors_[2] = {kColorBlack, kColorInverse};
  size_t count_ = 1;
};

}  // namespace kestrun
