// The angles of text. They are worked in single precision throughout: the factors are not exact,
// and only against a float's rounding does a quarter turn come out as 900 tenths.
#pragma once

#include <cmath>
#include <cstdint>

#include "foundation/math/Arithmetic.h"
#include "foundation/math/OPoint.h"

namespace kestrun {

inline constexpr float kPi = 3.1415927F;
inline constexpr float kRadiansPerDegree = kPi / 180.0F;
inline constexpr float kDegreesPerRadian = 180.0F / kPi;

inline constexpr int32_t kTenthsPerDegree = 10;
inline constexpr int32_t kTenthsPerQuadrant = 900;
inline constexpr int32_t kQuadrantCount = 4;

// A writing direction, counter-clockwise on a page whose y runs down.
struct Direction {
  explicit Direction(int32_t tenths) {
    const float radians = static_cast<float>(tenths) / kTenthsPerDegree * kRadiansPerDegree;
    sine = std::sin(radians);
    cosine = std::cos(radians);
  }

  // The offset to what lies `along` the baseline and `down` from it, as the text sees it.
  OPoint Offset(float along, float down) const {
    return {RoundToInt(along * cosine + down * sine), RoundToInt(down * cosine - along * sine)};
  }
  OPoint Down(float length) const { return Offset(0, length); }
  OPoint Move(OPoint from, int32_t along, int32_t down) const {
    const OPoint by = Offset(static_cast<float>(along), static_cast<float>(down));
    return {WrappingAdd(from.x, by.x), WrappingAdd(from.y, by.y)};
  }

  float sine;
  float cosine;
};

}  // namespace kestrun
