// From a 24-bit photograph to the page bitmap of a 4 x 6 inch label at 600 dpi.
#include <benchmark/benchmark.h>

#include "bench/support/Photograph.h"
#include "settings/job/color/ColorAdjustment.h"

namespace kestrun {
namespace {

// Sets one dithering method up before the context opens, then times only the drawing of the
// photograph over the whole page surface. One page stays open for every iteration, so each drawing
// lands on the one before, and the picture is checked once, after the timing.
void DitherPhotograph(benchmark::State& state, DitherMethod method, int16_t kernel) {
  ColorAdjustment adjustment;
  adjustment.method = static_cast<int16_t>(method);
  adjustment.bayer_size_index = 2;
  adjustment.screen_index = 12;
  adjustment.diffusion_kernel = kernel;
  BenchPrinter printer(u"Sample DPL 600");
  UseColorAdjustment(printer, adjustment);

  const standin::Image& photograph = GetPhotograph();
  const auto context = printer.OpenContext();
  Require(context->StartDoc() && context->StartPage());
  const RECTL page = standin::Bounds(*context->device().surface());
  for (auto _ : state) Require(context->DrawImage(page, photograph));
  RequirePicture(*context->device().surface());
}

// The method is a bare enumerator, since the macro puts DitherMethod:: before it; the name ends
// the benchmark's own, as in DitherPhotograph/threshold.
#define BENCHMARK_DITHERING(name, method, kernel)                         \
  BENCHMARK_CAPTURE(DitherPhotograph, name, DitherMethod::method, kernel) \
      ->Unit(benchmark::kMillisecond)

BENCHMARK_DITHERING(threshold, Threshold, 0);
BENCHMARK_DITHERING(bayer, Bayer, 0);
BENCHMARK_DITHERING(screen, Screen, 0);
// From here the method stays the same and the last argument, 0 to 4, selects the diffusion kernel.
BENCHMARK_DITHERING(floyd_steinberg, ErrorDiffusion, 0);
BENCHMARK_DITHERING(jarvis_judice_ninke, ErrorDiffusion, 1);
BENCHMARK_DITHERING(stucki, ErrorDiffusion, 2);
BENCHMARK_DITHERING(burkes, ErrorDiffusion, 3);
BENCHMARK_DITHERING(sierra, ErrorDiffusion, 4);

}  // namespace
}  // namespace kestrun
