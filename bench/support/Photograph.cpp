#include "bench/support/Photograph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "tools/labelprint/Netpbm.h"

namespace kestrun {
namespace {

constexpr SIZEL kSize{2400, 3600};

standin::Image MakePhotograph() {
  standin::Image image{standin::Bitmap(kSize, BMF_24BPP)};
  std::minstd_rand grain;
  std::vector<double> across(3 * kSize.cx);
  for (size_t i = 0; i < across.size(); ++i) across[i] = std::sin(i / (700.0 + 90 * (i % 3)));
  for (LONG y = 0; y < kSize.cy; ++y) {
    const double down = 115 * std::cos(y / 310.0);
    uint8_t* channel = standin::Row(image.pixels, y);
    for (const double wave : across)
      *channel++ = static_cast<uint8_t>(120 + wave * down + grain() % 16);
  }
  return image;
}

standin::Image LoadPhotograph(const char* path) {
  std::ostringstream file;
  file << std::ifstream(path, std::ios::binary).rdbuf();
  return labelprint::ReadNetpbm(file.str());
}

}  // namespace

const standin::Image& GetPhotograph() {
  static const char* const path = std::getenv("BENCH_PHOTOGRAPH");
  static const standin::Image image = path ? LoadPhotograph(path) : MakePhotograph();
  return image;
}

void RequirePicture(const SURFOBJ& page) {
  const auto* bits = static_cast<const uint8_t*>(page.pvBits);
  const auto is_mixed = [](uint8_t dots) { return dots != 0 && dots != UINT8_MAX; };
  Require(std::any_of(bits, bits + page.cjBits, is_mixed));
}

void UseColorAdjustment(BenchPrinter& printer, const ColorAdjustment& adjustment) {
  constexpr size_t kColorAdjustmentOffset = 1036;
  printer.JobDevmode().SetPrivate<ColorAdjustment>(kColorAdjustmentOffset, adjustment);
}

void UseErrorDiffusion(BenchPrinter& printer) {
  ColorAdjustment adjustment;
  adjustment.method = static_cast<int16_t>(DitherMethod::ErrorDiffusion);
  UseColorAdjustment(printer, adjustment);
}

}  // namespace kestrun
