#pragma once

#include <algorithm>
#include <cstdint>

namespace kestrun {

// A rectangle that includes its right and bottom edges, as printers count: an object of width w at
// x covers x to x + w - 1.
struct InclusiveRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool operator==(const InclusiveRect&) const = default;

  // Only four zeros mean "nothing": a line one unit thick has its top on its bottom.
  bool IsEmpty() const { return *this == InclusiveRect{}; }

  int64_t GetWidth() const { return int64_t{right} - left + 1; }
  int64_t GetHeight() const { return int64_t{bottom} - top + 1; }

  bool Contains(int64_t x, int64_t y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }

  // The smallest rectangle around both; an empty one does not count.
  InclusiveRect Union(const InclusiveRect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
};

}  // namespace kestrun
