/*
 * Works out slowly and plainly which dots a dithered picture should have, as a yardstick for the
 * driver's blits. DitherNaively first has the picture scaled, colour adjusted and turned, then
 * decides dot by dot from the bottom row up. The methods from 4 on also pass the error of each dot
 * to neighbours not yet decided, so the order of the loops is part of the result. NoiseImage
 * supplies repeatable pictures to feed it.
 */
#include "tests/gdi/graphics/DitherReference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace kestrun {
namespace {

using Color = std::array<int, 3>;  // red, green, blue
using Colors = std::vector<std::vector<Color>>;

// Squares of 2, 4, 6 and 8 dots, row by row. Each holds every rank from 0 to size * size - 1 once,
// which OrderedThreshold relies on when it scales them.
const std::vector<int> kClusters[] = {
    {0, 1, 2, 3},
    {0, 2, 8, 10, 4, 6, 12, 14, 9, 11, 1, 3, 13, 15, 5, 7},
    {16, 12, 14, 18, 22, 20, 8,  0,  2,  26, 34, 32, 10, 4,  6,  24, 30, 28,
     19, 23, 21, 17, 13, 15, 27, 35, 33, 9,  1,  3,  25, 31, 29, 11, 5,  7},
    {30, 24, 26, 28, 32, 38, 36, 34, 22, 0,  2,  14, 40, 62, 60, 48, 18, 4,  6,  12, 44, 58,
     56, 50, 20, 10, 8,  16, 42, 52, 54, 46, 33, 39, 37, 35, 31, 25, 27, 29, 41, 63, 61, 49,
     23, 1,  3,  15, 45, 59, 57, 51, 19, 5,  7,  13, 43, 53, 55, 47, 21, 11, 9,  17}};
// Decide reads three neighbours from screen_index on, so the index must not exceed 19.
constexpr int64_t kScreens[] = {1,  1,  2,   3,   4,   6,   9,   13,  19,   28,   41,
                                60, 88, 129, 189, 277, 406, 595, 872, 1278, 1873, 2745};
// Three rows of five; the weights add up to the divisor.
constexpr int kKernels[][15] = {{0, 0, 0, 7, 0, 0, 3, 5, 1, 0, 0, 0, 0, 0, 0},
                                {0, 0, 0, 7, 5, 3, 5, 7, 5, 3, 1, 3, 5, 3, 1},
                                {0, 0, 0, 8, 4, 2, 4, 8, 4, 2, 1, 2, 4, 2, 1},
                                {0, 0, 0, 8, 4, 2, 4, 8, 4, 2, 0, 0, 0, 0, 0},
                                {0, 0, 0, 5, 3, 2, 4, 5, 4, 2, 0, 2, 3, 2, 0}};

Color Split(uint32_t color) {
  return {int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF)};
}

Color Read(const standin::Image& image, int x, int y) {
  const uint32_t pixel = standin::PixelAt(image.pixels, x, y);
  // Up to 8 bits a pixel is an index, and one beyond the palette throws here.
  if (image.pixels.iBitmapFormat < BMF_16BPP) return Split(image.palette.colors().at(pixel));
  if (image.pixels.iBitmapFormat > BMF_16BPP) return Split(standin::SwapRedAndBlue(pixel));
  // With 16 bits each colour has five, so the brightest level is 31 * 8 = 248.
  return {int(pixel / 1024 % 32 * 8), int(pixel / 32 % 32 * 8), int(pixel % 32 * 8)};
}

Color Adjust(Color color, const ColorAdjustment& parameters, uint32_t mode) {
  const int offsets[] = {parameters.red, parameters.green, parameters.blue};
  for (int c = 0; c < 3; ++c) {
    // Levels may leave 0 to 255 until the last step: black becomes 256 here and is cut to 255 only
    // after brightness, contrast and grey are worked out.
    if (parameters.options.Has(ColorOption::Negative)) color[c] = 256 - color[c];
    color[c] += parameters.brightness + offsets[c];
    // Contrast is a percentage around the middle: with 50, level 200 becomes 72 * 1.5 + 128 = 236.
    color[c] = std::lround((color[c] - 128) * (parameters.contrast + 100) / 100.0) + 128;
  }
  if (mode == 0) color.fill((6 * color[0] + 11 * color[1] + 3 * color[2]) / 20);
  for (int& level : color) level = std::clamp(level, 0, 255);
  return color;
}

// The bottom row first.
Colors Prepare(const ReferenceBlit& blit) {
  const auto [width, height] = blit.size;
  const auto [left, top, right, bottom] = blit.source;
  Colors rows(height);
  for (int v = 0; v < height; ++v) {
    for (int u = 0; u < width; ++u) {
      // The division rounds down, so of 31 source columns spread over 53 dots the last dot takes
      // column 31 * 52 / 53 = 30.
      const Color color = Read(blit.image, (right - left) * u / width + left,
                               (height - v - 1) * (bottom - top) / height + top);
      rows[v].push_back(Adjust(color, blit.parameters, blit.mode));
    }
    // Turning comes before dithering, so the threshold patterns keep their place and are not
    // mirrored with the picture.
    if (blit.parameters.options.Has(ColorOption::Mirror)) std::ranges::reverse(rows[v]);
  }
  if (blit.parameters.options.Has(ColorOption::Flip)) std::ranges::reverse(rows);
  return rows;
}

// The size must be a power of two. The place within the half-sized square counts four times as
// much as the quarter: in a square of 4, (1, 0) gives 4 * 2 + 0 = 8 and (2, 0) gives 0 + 2 = 2.
int Bayer(int size, int x, int y) {
  if (size == 1) return 0;
  constexpr int kQuarters[2][2] = {{0, 2}, {3, 1}};
  const int half = size / 2;
  return 4 * Bayer(half, x % half, y % half) + kQuarters[y % size / half][x % size / half];
}

int OrderedThreshold(const ColorAdjustment& parameters, int x, int y) {
  if (parameters.method == 1) {
    const int size = 2 << parameters.bayer_size_index;
    // The ranks are stretched towards 256: a square of 8 has steps of 4 and ends at 252, one of 6
    // has steps of 7 and ends at 245. No threshold reaches 255.
    return Bayer(size, x, y) * (256 / (size * size));
  }
  const int size = 2 + 2 * parameters.cluster_size_index;
  return kClusters[parameters.cluster_size_index][y % size * size + x % size] *
         (256 / (size * size));
}

// The index and distance of the nearest colour other than `except`.
std::pair<int, int64_t> Nearest(const std::vector<uint32_t>& palette, Color pixel,
                                uint32_t except = UINT32_MAX) {
  std::pair<int, int64_t> best{-1, INT64_MAX};
  for (size_t i = 0; i < palette.size(); ++i) {
    const Color entry = Split(palette[i]);
    const int m = (entry[0] + pixel[0]) / 2;
    const int r = entry[0] - pixel[0], g = entry[1] - pixel[1], b = entry[2] - pixel[2];
    // Channels weigh differently: from black, a full step costs 162308 in red, 260100 in green and
    // 194820 in blue.
    const int64_t distance = (m + 512) * r * r / 256 + 4 * g * g + (767 - m) * b * b / 256;
    // The exception is made by colour and not by index, so duplicates of it are passed over too.
    // If nothing is left, the index stays -1.
    if (palette[i] != except && distance < best.second) best = {i, distance};
  }
  return best;
}

// Replaces the pixel by the colour printed for it, and answers that colour's index.
int Decide(const ReferenceBlit& blit, Color& pixel, int x, int y) {
  const int method = blit.parameters.method;
  const bool ordered = method == 1 || method == 2;
  const int t = ordered ? OrderedThreshold(blit.parameters, x, y) : 0;
  const int64_t* screen = kScreens + blit.parameters.screen_index;
  const int64_t cell = (y * screen[0] + x * screen[1]) % screen[2];
  if (blit.mode == 1) {
    auto [index, d1] = Nearest(blit.palette, pixel);
    const auto [second, d2] = Nearest(blit.palette, pixel, blit.palette[index]);
    // The closer the second colour is, the more thresholds choose it. An exact match has d1 = 0
    // and keeps its colour, since t is below 255.
    if (ordered && second >= 0 && !(t * (d1 + d2) < 255 * d2)) index = second;
    if (method == 3 && second >= 0 && screen[2] * d2 <= cell * (d1 + d2)) index = second;
    pixel = Split(blit.palette[index]);
    return index;
  }
  for (int& level : pixel) {
    bool on = ordered ? t < level : level >= 128;
    // Full level needs its own test: on the largest screen 2745 * 255 = 699,975 falls short of
    // 2744 * 256 = 702,464, and white would get holes.
    if (method == 3) on = screen[2] * level > cell * 256 || level == 255;
    level = on ? 255 : 0;
  }
  // Adjust has made the three channels equal in this mode, so one is enough.
  if (blit.mode == 0) return pixel[0] / 255;
  // Missing blue counts 8, red 4 and green 2, so white is 0 and black 14. Two of the modes have
  // index 1 for black instead.
  const int index = (pixel[2] ? 0 : 8) + (pixel[0] ? 0 : 4) + (pixel[1] ? 0 : 2);
  return index == 14 && (blit.mode == 3 || blit.mode == 4) ? 1 : index;
}

void Spread(const ReferenceBlit& blit, Colors& rows, int x, int y, Color before) {
  const int kernel = blit.parameters.diffusion_kernel;
  int divisor = 0;
  for (const int weight : kKernels[kernel]) divisor += weight;
  // A shift rounds down and a division towards zero: -700 becomes -44 by >> 4 but -43 by / 16. The
  // results must match to the dot, so the two are kept apart.
  const bool shifts = blit.mode == 0 && (kernel == 0 || kernel == 3);
  // Tap 2 is the dot itself; the taps from 3 on lie to its right or in the next two rows, which
  // are still undecided.
  for (int tap = 3; tap < 15; ++tap) {
    const int to_x = x + tap % 5 - 2, to_y = y + tap / 5;
    // Shares that fall outside the picture are lost and not given to other dots.
    if (to_x < 0 || to_x >= blit.size.cx || to_y >= blit.size.cy) continue;
    for (int c = 0; c < 3; ++c) {
      const int product = (rows[y][x][c] - before[c]) * kKernels[kernel][tap];
      const int share = shifts ? product >> (kernel == 0 ? 4 : 5) : product / divisor;
      // The difference is printed minus wanted, so subtracting it brightens the neighbours of a
      // dot that came out too dark.
      rows[to_y][to_x][c] = std::clamp(rows[to_y][to_x][c] - share, 0, 255);
    }
  }
}

}  // namespace

IndexRows DitherNaively(const ReferenceBlit& blit) {
  Colors rows = Prepare(blit);
  IndexRows indices(blit.size.cy);
  for (int y = 0; y < blit.size.cy; ++y) {
    for (int x = 0; x < blit.size.cx; ++x) {
      // Decide overwrites the dot with the colour printed, so its level must be saved first for
      // Spread to see the error.
      const Color before = rows[y][x];
      // Rows are worked from the bottom but returned with the top one first.
      indices[blit.size.cy - 1 - y].push_back(Decide(blit, rows[y][x], x, y));
      if (blit.parameters.method >= 4) Spread(blit, rows, x, y, before);
    }
  }
  return indices;
}

standin::Image NoiseImage(SIZEL size, ULONG format, FLONG flags) {
  // The format is the seed, so the same arguments give the same picture in every run.
  std::mt19937 random(format);
  const int bits = standin::BitsPerPixel(format);
  std::vector<COLORREF> colors(bits <= 8 ? 1 << bits : 0);
  for (COLORREF& color : colors) color = random() & 0xFFFFFF;
  standin::Image image{standin::Bitmap(size, format, flags), standin::Palette(colors)};
  uint32_t pixel = 0;
  for (LONG y = 0; y < size.cy; ++y) {
    for (LONG x = 0; x < size.cx; ++x) {
      // Of ten draws one repeats the last pixel, one gives 0 and one all bits set, so runs and
      // extreme values occur among the noise.
      const uint32_t choices[] = {pixel, 0, UINT32_MAX};
      const size_t choice = random() % 10;
      pixel = choice < std::size(choices) ? choices[choice] : random();
      standin::SetPixelAt(image.pixels, x, y, pixel);
    }
  }
  return image;
}

}  // namespace kestrun
