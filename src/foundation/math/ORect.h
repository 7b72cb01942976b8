#pragma once

#include "foundation/math/Arithmetic.h"
#include "foundation/math/OPoint.h"

namespace kestrun {

// A rectangle without its right and bottom edges, laid out as a RECTL.
struct ORect {
  constexpr ORect() = default;
  constexpr ORect(int32_t left, int32_t top, int32_t right, int32_t bottom)
      : left(left), top(top), right(right), bottom(bottom) {}
  constexpr ORect(OPoint origin, const SIZEL& size)
      : ORect(origin.x, origin.y, WrappingAdd(origin.x, size.cx), WrappingAdd(origin.y, size.cy)) {}
  constexpr ORect(const RECTL& rect) : ORect(rect.left, rect.top, rect.right, rect.bottom) {}
  // All zero for a null pointer.
  constexpr explicit ORect(const RECTL* rect) : ORect(rect ? *rect : RECTL{}) {}

  constexpr RECTL ToRectl() const { return {left, top, right, bottom}; }
  constexpr void CopyTo(RECTL& rect) const { rect = ToRectl(); }

  constexpr void Set(int32_t new_left, int32_t new_top, int32_t new_right, int32_t new_bottom) {
    *this = {new_left, new_top, new_right, new_bottom};
  }
  constexpr void SetEmpty() { *this = ORect(); }

  // Whether all four values are 0.
  constexpr bool IsNull() const { return *this == ORect(); }
  constexpr bool HasArea() const { return right > left && bottom > top; }
  // Both are absolute values.
  constexpr int32_t Width() const { return AbsInt(WrappingSub(right, left)); }
  constexpr int32_t Height() const { return AbsInt(WrappingSub(bottom, top)); }
  constexpr OPoint TopLeft() const { return {left, top}; }
  constexpr OPoint BottomRight() const { return {right, bottom}; }
  constexpr bool Contains(OPoint point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }

  constexpr void Inflate(int32_t dx, int32_t dy) {
    Set(WrappingSub(left, dx), WrappingSub(top, dy), WrappingAdd(right, dx),
        WrappingAdd(bottom, dy));
  }
  constexpr void Offset(OPoint by) {
    Set(WrappingAdd(left, by.x), WrappingAdd(top, by.y), WrappingAdd(right, by.x),
        WrappingAdd(bottom, by.y));
  }
  // Becomes what `a` and `b` have in common; false, and all zero, when that is nothing.
  constexpr bool Intersect(const ORect& a, const ORect& b) {
    Set(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
        std::min(a.bottom, b.bottom));
    if (!HasArea()) SetEmpty();
    return HasArea();
  }

  friend constexpr bool operator==(const ORect&, const ORect&) = default;

  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};
static_assert(sizeof(ORect) == sizeof(RECTL));

}  // namespace kestrun
