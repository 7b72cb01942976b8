/*
 * Prepares a table of cells for a dither method and lays it along the rows of a picture. Ordered
 * dither keeps a square of cells, a screen keeps a single line that shifts from row to row, and a
 * threshold is one cell. FillRow reads the three alike, through the period and the steps.
 */
#include "gdi/graphics/dither/DitherPattern.h"

#include <algorithm>

namespace kestrun {
namespace {

constexpr uint8_t kLightestBlack = 127;
constexpr int32_t kLevelCount = 256;
// The finest screens would otherwise leave specks on white.
constexpr int32_t kHighestThreshold = UINT8_MAX - 1;

}  // namespace

DitherPattern DitherPattern::Threshold() {
  DitherPattern pattern;
  pattern.cells_.push_back({0, kLightestBlack});
  return pattern;
}

DitherPattern DitherPattern::OrderedDither(const DitherMatrix& matrix) {
  DitherPattern pattern;
  pattern.period_ = matrix.size;
  // Both values of a cell are scaled levels here, so the count is on that scale. ScreenDither
  // numbers its cells and counts those.
  pattern.rank_count_ = UINT8_MAX;
  for (size_t y = 0; y < matrix.size; ++y) {
    for (size_t x = 0; x < matrix.size; ++x) {
      const auto level = static_cast<uint8_t>(matrix.rows[y][x] * matrix.scale);
      pattern.cells_.push_back({level, level});
    }
  }
  return pattern;
}

DitherPattern DitherPattern::ScreenDither(const DitherScreen& screen) {
  DitherPattern pattern;
  pattern.period_ = screen.cell_count;
  pattern.row_step_ = screen.row_step;
  pattern.column_step_ = screen.column_step;
  pattern.rank_count_ = screen.cell_count;
  for (uint16_t cell = 0; cell < screen.cell_count; ++cell) {
    // Of 512 cells the last would get 511 * 256 / 512 = 255, which no level exceeds. Capped at
    // 254, it still lets 255 through as white.
    const int32_t level = std::min(cell * kLevelCount / screen.cell_count, kHighestThreshold);
    pattern.cells_.push_back({cell, static_cast<uint8_t>(level)});
  }
  return pattern;
}

void DitherPattern::FillRow(OPoint start, std::span<DitherCell> row) const {
  const DitherCell* line = &cells_[start.y % (cells_.size() / period_) * period_];
  size_t cell = (start.y * row_step_ + start.x * column_step_) % period_;
  size_t filled = std::min(period_, row.size());
  for (DitherCell& dot : row.first(filled)) {
    dot = line[cell];
    cell += column_step_;
    // One subtraction is enough as long as the column step is no greater than the period.
    if (cell >= period_) cell -= period_;
  }
  // The cells repeat after one period, so the filled part is copied onto the rest. With a period
  // of 8 and 50 dots, the copies are 8, 16 and 18 long. An empty row skips the loop.
  for (; filled < row.size(); filled *= 2)
    std::copy_n(row.begin(), std::min(filled, row.size() - filled), row.begin() + filled);
}

}  // namespace kestrun
