// The matrices, screens and kernels that a job's colour adjustment chooses from by index.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrun {

// The order in which the dots of a square cell turn white as the grey gets lighter.
struct DitherMatrix {
  static constexpr size_t kMaxSize = 8;

  uint8_t size;
  uint8_t scale;  // from a place in that order to a level
  uint8_t rows[kMaxSize][kMaxSize];
};

// The parts of a dot's error that its neighbours take.
struct DiffusionKernel {
  static constexpr int32_t kReach = 2;
  static constexpr int32_t kMaxWeight = 8;

  int32_t divisor;
  bool grey_rounds_down;                  // and otherwise toward zero, as colours always do
  uint8_t ahead[kReach];                  // the next two dots of the row
  uint8_t later[kReach][2 * kReach + 1];  // the next two rows, centred on the dot
};

// clang-format off
inline constexpr std::array<DitherMatrix, 3> kBayerMatrices{{
    {2, 64, {{0, 2},
             {3, 1}}},
    {4, 16, {{ 0,  8,  2, 10},
             {12,  4, 14,  6},
             { 3, 11,  1,  9},
             {15,  7, 13,  5}}},
    {8,  4, {{ 0, 32,  8, 40,  2, 34, 10, 42},
             {48, 16, 56, 24, 50, 18, 58, 26},
             {12, 44,  4, 36, 14, 46,  6, 38},
             {60, 28, 52, 20, 62, 30, 54, 22},
             { 3, 35, 11, 43,  1, 33,  9, 41},
             {51, 19, 59, 27, 49, 17, 57, 25},
             {15, 47,  7, 39, 13, 45,  5, 37},
             {63, 31, 55, 23, 61, 29, 53, 21}}},
}};

inline constexpr std::array<DitherMatrix, 4> kClusterMatrices{{
    {2, 64, {{0, 1},
             {2, 3}}},
    {4, 16, {{ 0,  2,  8, 10},
             { 4,  6, 12, 14},
             { 9, 11,  1,  3},
             {13, 15,  5,  7}}},
    {6,  7, {{16, 12, 14, 18, 22, 20},
             { 8,  0,  2, 26, 34, 32},
             {10,  4,  6, 24, 30, 28},
             {19, 23, 21, 17, 13, 15},
             {27, 35, 33,  9,  1,  3},
             {25, 31, 29, 11,  5,  7}}},
    {8,  4, {{30, 24, 26, 28, 32, 38, 36, 34},
             {22,  0,  2, 14, 40, 62, 60, 48},
             {18,  4,  6, 12, 44, 58, 56, 50},
             {20, 10,  8, 16, 42, 52, 54, 46},
             {33, 39, 37, 35, 31, 25, 27, 29},
             {41, 63, 61, 49, 23,  1,  3, 15},
             {45, 59, 57, 51, 19,  5,  7, 13},
             {43, 53, 55, 47, 21, 11,  9, 17}}},
}};

inline constexpr std::array<DiffusionKernel, 5> kDiffusionKernels{{
    {16, true,  {7, 0}, {{0, 3, 5, 1, 0}, {0, 0, 0, 0, 0}}},  // Floyd-Steinberg
    {48, false, {7, 5}, {{3, 5, 7, 5, 3}, {1, 3, 5, 3, 1}}},  // Jarvis-Judice-Ninke
    {42, false, {8, 4}, {{2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}}},  // Stucki
    {32, true,  {8, 4}, {{2, 4, 8, 4, 2}, {0, 0, 0, 0, 0}}},  // Burkes
    {32, false, {5, 3}, {{2, 4, 5, 4, 2}, {0, 2, 3, 2, 0}}},  // Sierra
}};
// clang-format on

// Dot (x, y) of a screen lies in cell (y * row_step + x * column_step) mod cell_count.
struct DitherScreen {
  uint16_t row_step;
  uint16_t column_step;
  uint16_t cell_count;
};

// Each is three neighbours of the series 1, 1, 2, 3, 4, 6, 9, 13 ...
inline constexpr auto kDitherScreens = [] {
  std::array<DitherScreen, 20> screens{{{1, 1, 2}}};
  for (size_t i = 1; i < screens.size(); ++i) {
    const DitherScreen& last = screens[i - 1];
    screens[i] = {last.column_step, last.cell_count,
                  static_cast<uint16_t>(last.cell_count + last.row_step)};
  }
  return screens;
}();

// An index outside the table takes the nearest entry.
template <typename Entry, size_t kSize>
constexpr const Entry& ChooseEntry(const std::array<Entry, kSize>& table, int32_t index) {
  return table[std::clamp<int32_t>(index, 0, kSize - 1)];
}

}  // namespace kestrun
