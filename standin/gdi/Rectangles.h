// Rectangles as GDI has them: the right and bottom edges are outside.
#pragma once

#include <algorithm>

#include "platform/Types.h"

namespace standin {

inline LONG Width(const RECTL& rect) { return rect.right - rect.left; }
inline LONG Height(const RECTL& rect) { return rect.bottom - rect.top; }
inline bool IsEmpty(const RECTL& rect) {
  return rect.left >= rect.right || rect.top >= rect.bottom;
}

inline RECTL RectAt(POINTL corner, SIZEL size) {
  return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

// The same rectangle with its left edge left of its right, and its top above its bottom.
inline RECTL Ordered(const RECTL& rect) {
  return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
          std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

inline RECTL Intersection(const RECTL& a, const RECTL& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

inline RECTL Union(const RECTL& a, const RECTL& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

inline bool Contains(const RECTL& outer, const RECTL& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

}  // namespace standin
