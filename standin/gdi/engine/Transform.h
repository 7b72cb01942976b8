#pragma once

#include "platform/DdiTypes.h"

namespace standin {

// The number of 28.4 units in a pixel.
inline constexpr int kFixOne = 16;

// An XFORMOBJ: a linear map into device space, where y grows downwards.
class Transform : public XFORMOBJ {
 public:
  struct Point {
    double x;
    double y;
  };

  explicit Transform(const XFORML& matrix = {1, 0, 0, 1, 0, 0}) : XFORMOBJ{}, matrix_(matrix) {}

  // Scales, then turns counter-clockwise by tenths of a degree. Quarter turns are exact.
  static Transform ScaleAndTurn(double x_scale, double y_scale, LONG tenths);

  const XFORML& matrix() const { return matrix_; }
  Point Apply(double x, double y) const;
  POINTL ApplyRounded(double x, double y) const;

 private:
  XFORML matrix_;
};

}  // namespace standin
