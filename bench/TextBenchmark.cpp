// Text in the printer's own fonts, from the application's call to the spooler.
#include <benchmark/benchmark.h>

#include "bench/support/BenchPrinter.h"

namespace kestrun {
namespace {

constexpr int kTextsOnLabel = 10;

// Only the drawing is timed; the pages end so that the fields do not pile up.
void TenTexts(benchmark::State& state, const char16_t* face) {
  BenchPrinter printer(u"Sample DPL 203");
  const auto context = printer.OpenContext();
  context->SelectFont(standin::MakeLogFont(face, 20));
  Require(context->StartDoc() && context->StartPage());
  for (auto _ : state) {
    for (LONG line = 1; line <= kTextsOnLabel; ++line) {
      Require(context->TextOut({40, 40 * line}, u"1200 Harbour Road, Unit 17"));
    }
    state.PauseTiming();
    Require(context->EndPage() && context->StartPage());
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(TenTexts, bitmap, u"Sample Font 2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TenTexts, scalable, u"Sample Scalable")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrun
