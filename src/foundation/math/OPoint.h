/*
 * Gives the foundation a point of two 32-bit coordinates that converts to and from the platform's
 * POINTL, and an array type of such points.
 */
#pragma once

#include "foundation/containers/OTypedArray.h"
#include "platform/Types.h"

namespace kestrun {

// A position or an offset, laid out as a POINTL.
struct OPoint {
  constexpr OPoint() = default;
  constexpr OPoint(int32_t x, int32_t y) : x(x), y(y) {}
  // Not explicit, so a POINTL can be passed wherever an OPoint is taken.
  constexpr OPoint(const POINTL& point) : x(point.x), y(point.y) {}

  constexpr POINTL ToPointl() const { return {x, y}; }
  constexpr void CopyTo(POINTL& point) const { point = ToPointl(); }

  friend constexpr bool operator==(const OPoint&, const OPoint&) = default;

  int32_t x = 0;
  int32_t y = 0;
};
static_assert(sizeof(OPoint) == sizeof(POINTL));

using OPointArray = OTypedArray<OPoint>;

}  // namespace kestrun
