// A document whose bar code texts each include a file as large as one may be. The document pays for
// what its texts include from one budget, so that most of them are refused, and each inclusion
// holds little more than its file at a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "bench/support/BenchPrinter.h"
#include "bench/support/HeapMeter.h"
#include "settings/printer/PrinterSettingsBounds.h"
#include "standin/kernel/Controls.h"
#include "standin/kernel/Unicode.h"

namespace kestrun {
namespace {

constexpr char16_t kIncludingPrinter[] = u"Sample DPL 203";
constexpr char16_t kDigitsInclusion[] = u"^?C:\\Labels\\digits.txt";
constexpr char kDigits[] = "0123456789";
constexpr LONG kIncludingTexts = 64;

void StoreDigits() {
  std::string digits;
  digits.reserve(kMaxIncludedFileBytes);
  while (digits.size() < kMaxIncludedFileBytes) digits += kDigits;
  digits.resize(kMaxIncludedFileBytes);
  standin::PutFile(u"C:\\Labels\\digits.txt", digits);
}

void PrintTexts(BenchPrinter& printer) {
  const auto context = printer.OpenContext();
  Require(context->StartDoc());
  Require(context->StartPage());
  context->SelectFont(standin::MakeLogFont(u"Sample-Code 128", 40));
  for (LONG text = 0; text < kIncludingTexts; ++text)
    Require(context->TextOut({10, 100 + 10 * text}, kDigitsInclusion));
  Require(context->EndPage());
  Require(context->EndDoc());
}

size_t CountRefusals() {
  const std::vector<std::string> logged = standin::LoggedErrors();
  return static_cast<size_t>(
      std::count_if(logged.begin(), logged.end(), [](const std::string& text) {
        return text.ends_with("The files that a job includes are larger than 32 MiB together.");
      }));
}

// As many bar codes of the file's digits as the budget pays for, each on a line of its own.
size_t CountBarCodesFromFile(const std::string& dpl) {
  size_t count = 0;
  for (size_t at = dpl.find(kDigits); at != dpl.npos; at = dpl.find(kDigits, dpl.find('\r', at)))
    ++count;
  return count;
}

// "peak_heap" is the most memory that the document needs at once: each inclusion of the file, and
// the Code 128 encoding of its text, take about three times its size.
void IncludedFilesInOneDocument(benchmark::State& state) {
  BenchPrinter printer(kIncludingPrinter, BenchPrinter::Output::Kept);
  StoreDigits();
  for (auto _ : state) {
    const size_t refusals = CountRefusals();
    const HeapMeter heap;
    PrintTexts(printer);
    state.counters["peak_heap"] = static_cast<double>(heap.GetPeak());
    state.PauseTiming();
    Require(CountBarCodesFromFile(standin::TakeSpooledBytes()) ==
            kMaxIncludedBytesPerJob / kMaxIncludedFileBytes);
    Require(CountRefusals() == refusals + 1);
    Require(heap.GetPeak() < static_cast<int64_t>(4 * kMaxIncludedFileBytes));
    state.ResumeTiming();
  }
}
BENCHMARK(IncludedFilesInOneDocument)->Unit(benchmark::kMillisecond);

// The job's first command string, at the head of the private block, names the file.
void StartJobsWithDigits(standin::Devmode& devmode) {
  const std::string command = standin::ToUtf8(kDigitsInclusion);
  const std::span<const uint8_t> own = devmode.DriverExtra();
  std::vector<uint8_t> extra(own.begin(), own.end());
  std::copy(command.begin(), command.end(), extra.begin());
  extra[command.size()] = 0;
  devmode.SetDriverExtra(extra);
}

// An empty label whose job starts with the file's digits as printer commands. "peak_heap" is the
// most memory that the label needs at once: about the file's size.
void IncludedCommandFile(benchmark::State& state) {
  BenchPrinter printer(kIncludingPrinter);
  StoreDigits();
  StartJobsWithDigits(printer.JobDevmode());
  for (auto _ : state) {
    const uint64_t before = standin::SpooledByteCount();
    const HeapMeter heap;
    {
      const auto context = printer.OpenContext();
      Require(context->StartDoc());
      Require(context->StartPage());
      Require(context->EndPage());
      Require(context->EndDoc());
    }
    state.counters["peak_heap"] = static_cast<double>(heap.GetPeak());
    Require(standin::SpooledByteCount() - before > kMaxIncludedFileBytes);
    Require(heap.GetPeak() < static_cast<int64_t>(kMaxIncludedFileBytes * 3 / 2));
  }
}
BENCHMARK(IncludedCommandFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrun
