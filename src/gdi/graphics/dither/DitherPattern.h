#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/math/OPoint.h"
#include "gdi/graphics/dither/DitherTables.h"

namespace kestrun {

// What one dot of a pattern asks of the colour that falls on it.
struct DitherCell {
  uint16_t rank = 0;      // the higher it is, the sooner the second nearest colour is taken
  uint8_t threshold = 0;  // a channel is on above this
};

// The methods in which a dot depends on its own colour and place alone, as an endless tiling.
class DitherPattern {
 public:
  static DitherPattern Threshold();
  static DitherPattern OrderedDither(const DitherMatrix& matrix);
  static DitherPattern ScreenDither(const DitherScreen& screen);

  // The cells from `start`, which is not negative, to the right.
  void FillRow(OPoint start, std::span<DitherCell> row) const;

  // Which of the two palette colours at these distances a cell takes.
  bool TakesSecond(DitherCell cell, int64_t nearest, int64_t second) const {
    return cell.rank * (nearest + second) >= rank_count_ * second;
  }

 private:
  DitherPattern() = default;

  // A dot's cell is (y * row_step_ + x * column_step_) mod period_, in line y mod the line count.
  std::vector<DitherCell> cells_;
  size_t period_ = 1;
  size_t row_step_ = 0;
  size_t column_step_ = 1;
  int64_t rank_count_ = 1;
};

}  // namespace kestrun
