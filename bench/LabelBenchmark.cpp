// A 4 x 6 inch label at 203 dpi that the printer draws itself, from the application's calls to the
// spooler. The times include the stand-in's work as GDI.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchPrinter.h"
#include "bench/support/HeapMeter.h"
#include "standin/kernel/Unicode.h"

namespace kestrun {
namespace {

constexpr char16_t kLabelPrinter[] = u"Sample DPL 203";
constexpr LONG kTextsInEachFont = 5;
constexpr RECTL kBoxes[] = {{16, 16, 796, 300}, {16, 320, 796, 680}, {16, 700, 796, 1200}};

// Ten texts, two bar codes and three boxes. No two labels are alike, but all are equally long.
void PrintLabel(standin::PrinterDC& context, int64_t number) {
  const std::u16string parcel = standin::ToUtf16(std::to_string(482'000'000'000 + number));
  Require(context.StartPage());
  for (const RECTL& box : kBoxes)
    Require(context.StrokePath(standin::Path::Rectangle(box), {.width = 4}));

  context.SelectFont(standin::MakeLogFont(u"Sample Font 2", 20));
  for (LONG line = 0; line < kTextsInEachFont; ++line)
    Require(context.TextOut({40, 60 + 50 * line}, u"1200 Harbour Road, Unit 17"));
  context.SelectFont(standin::MakeLogFont(u"Sample Scalable", 45));
  for (LONG line = 0; line < kTextsInEachFont; ++line)
    Require(context.TextOut({40, 390 + 60 * line}, u"Parcel " + parcel));

  context.SelectFont(standin::MakeLogFont(u"Sample-Code 128", 203));
  Require(context.TextOut({260, 940}, u"HTS" + parcel));
  context.SelectFont(standin::MakeLogFont(u"Sample-QR Code", 23));
  Require(context.TextOut({640, 1180}, u"https://example.com/t/" + parcel));
  Require(context.EndPage());
}

void PrintLabels(BenchPrinter& printer, int64_t count) {
  const auto context = printer.OpenContext();
  Require(context->StartDoc());
  for (int64_t number = 0; number < count; ++number) PrintLabel(*context, number);
  Require(context->EndDoc());
}

size_t CountRecords(std::string_view dpl, std::string_view start) {
  const std::string line = "\n" + std::string(start);
  size_t count = 0;
  for (size_t at = dpl.find(line); at != dpl.npos; at = dpl.find(line, at + 1)) ++count;
  return count;
}

// Proves that each object becomes a record of its kind and none a graphic, and answers the bytes
// that a label adds to a document.
uint64_t CheckAndMeasureLabel() {
  BenchPrinter printer(kLabelPrinter, BenchPrinter::Output::Kept);
  PrintLabels(printer, 1);
  const std::string dpl = standin::TakeSpooledBytes();
  constexpr std::pair<const char*, size_t> kRecords[] = {
      {"12", kTextsInEachFont},
      {"19", kTextsInEachFont},
      {"1E", 1},
      {"1W1D", 1},
      {"1X", std::size(kBoxes)},
      {"1Y", 0},
  };
  for (const auto& [start, count] : kRecords) Require(CountRecords(dpl, start) == count);
  PrintLabels(printer, 2);
  return standin::TakeSpooledBytes().size() - dpl.size();
}

// One document of that many labels, on a context of its own. "peak_heap" is the most memory that it
// needs at once.
void LabelsInOneDocument(benchmark::State& state) {
  const int64_t count = state.range(0);
  const uint64_t label_size = CheckAndMeasureLabel();
  BenchPrinter printer(kLabelPrinter);
  PrintLabels(printer, 1);
  const uint64_t first_size = standin::SpooledByteCount();

  for (auto _ : state) {
    const uint64_t before = standin::SpooledByteCount();
    const HeapMeter heap;
    PrintLabels(printer, count);
    state.counters["peak_heap"] = static_cast<double>(heap.GetPeak());
    Require(standin::SpooledByteCount() - before == first_size + (count - 1) * label_size);
  }
  state.counters["labels"] = {static_cast<double>(count),
                              benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(LabelsInOneDocument)->Arg(10)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// DrvEnablePDEV with warm caches, and with it the rest of a context's life: its surface, and the
// end of both.
void EnablePdev(benchmark::State& state) {
  BenchPrinter printer(kLabelPrinter);
  printer.OpenContext();
  for (auto _ : state) printer.OpenContext();
}
BENCHMARK(EnablePdev)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrun
