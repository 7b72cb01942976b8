// From a page bitmap to DPL, on a 4 x 6 inch label at 600 dpi with the automatic encoding.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/support/HeapMeter.h"
#include "bench/support/Photograph.h"

namespace kestrun {
namespace {

constexpr char16_t kPrinter[] = u"Sample DPL 600";

void DrawPhotograph(standin::PrinterDC& context) {
  Require(context.DrawImage(standin::Bounds(*context.device().surface()), GetPhotograph()));
}

// Fails the run unless the spooler gets far more than a label's commands.
void EndPageWithGraphic(standin::PrinterDC& context) {
  constexpr uint64_t kLeastGraphicSize = 10'000;
  const uint64_t before = standin::SpooledByteCount();
  Require(context.EndPage());
  Require(standin::SpooledByteCount() - before > kLeastGraphicSize);
}

// Times the end of the page alone: the photograph is dithered once, and then copied.
void PhotographPageToDpl(benchmark::State& state, int16_t orientation) {
  BenchPrinter printer(kPrinter);
  UseErrorDiffusion(printer);
  printer.JobDevmode()->dmOrientation = orientation;
  const auto context = printer.OpenContext();
  Require(context->StartDoc() && context->StartPage());
  DrawPhotograph(*context);
  const SURFOBJ& page = *context->device().surface();
  RequirePicture(page);
  const auto* bits = static_cast<const uint8_t*>(page.pvBits);
  const std::vector<uint8_t> dithered(bits, bits + page.cjBits);

  for (auto _ : state) {
    EndPageWithGraphic(*context);
    state.PauseTiming();
    Require(context->StartPage());
    std::memcpy(page.pvBits, dithered.data(), dithered.size());
    state.ResumeTiming();
  }
  state.counters["dpl_bytes"] = benchmark::Counter(static_cast<double>(standin::SpooledByteCount()),
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(PhotographPageToDpl, upright, DMORIENT_PORTRAIT)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PhotographPageToDpl, turned, DMORIENT_LANDSCAPE)->Unit(benchmark::kMillisecond);

void BlankPage(benchmark::State& state) {
  BenchPrinter printer(kPrinter);
  const auto context = printer.OpenContext();
  Require(context->StartDoc());
  for (auto _ : state) Require(context->StartPage() && context->EndPage());
}
BENCHMARK(BlankPage)->Unit(benchmark::kMicrosecond);

// A whole job on a context of its own. "peak_pages" is the most memory that it needs at once beside
// the photograph, in page bitmaps.
void PhotographJob(benchmark::State& state, int16_t orientation) {
  BenchPrinter printer(kPrinter);
  UseErrorDiffusion(printer);
  printer.JobDevmode()->dmOrientation = orientation;
  GetPhotograph();
  for (auto _ : state) {
    const HeapMeter heap;
    const auto context = printer.OpenContext();
    Require(context->StartDoc() && context->StartPage());
    DrawPhotograph(*context);
    EndPageWithGraphic(*context);
    Require(context->EndDoc());
    state.counters["peak_pages"] =
        static_cast<double>(heap.GetPeak()) / context->device().surface()->cjBits;
  }
}
BENCHMARK_CAPTURE(PhotographJob, upright, DMORIENT_PORTRAIT)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PhotographJob, turned, DMORIENT_LANDSCAPE)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrun
