// One load of the driver through thousands of jobs, as a print server's spooler runs it for months:
// 50 queues are live at a time, and before every job the oldest makes way for a queue of a new
// name, whose registry key goes with it. What the process keeps for its queues must follow the
// queues in use, so its heap levels off once each memory holds what its bound allows.
//
// The counter "heap_N" is the bytes of the heap in use after N jobs, read with the memories of
// resolved registry paths emptied, as those are bounded on their own and would hide the rest in
// their saw-tooth; "growth" is what the heap gained from job 500 to the last. The run fails when
// that is 4 MiB or more.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <random>
#include <string>

#include "bench/support/BenchPrinter.h"
#include "foundation/system/ORegistry.h"
#include "standin/kernel/Controls.h"
#include "standin/kernel/Unicode.h"
#include "standin/registry/RegistryControls.h"

namespace kestrun {
namespace {

constexpr size_t kLiveQueues = 50;
constexpr int64_t kCheckpoints[] = {1, 500, 1000, 2000};
constexpr int64_t kLevelFrom = 500;
constexpr double kMostGrowth = 4 * 1024 * 1024;
constexpr char16_t kQueueDriver[] = u"Sample DPL 203";

// The print server's queues: a ring of live ones, of which the oldest is replaced in turn.
class Queues {
 public:
  Queues() {
    for (std::u16string& name : names_) name = Add();
  }

  const std::u16string& Pick() { return names_[pick_(random_)]; }

  // Deletes the queue that has lived longest, as the spooler does, and adds one of a new name.
  void Renew() {
    std::u16string& oldest = names_[next_];
    next_ = (next_ + 1) % kLiveQueues;
    standin::RemoveQueue(oldest);
    const std::u16string data_key = standin::PrinterDataKey(oldest);
    standin::RemoveRegistryKey(data_key.substr(0, data_key.rfind(u'\\')));
    oldest = Add();
  }

  // What a settings page does when its user turns the font widths on or off: the settings and a
  // new stamp, which makes every process build the queue's records again.
  static void ChangeSettings(const std::u16string& name, bool percentages, DWORD stamp) {
    const std::u16string data_key = standin::PrinterDataKey(name);
    const std::u16string fonts_key = data_key + u"\\Settings\\Fonts";
    standin::SetRegistryValue(fonts_key, u"Scalable: Enumerate Percentages",
                              standin::RegistryValue::Binary({percentages}));
    standin::SetRegistryValue(fonts_key, u"Scalable: Percentages",
                              standin::RegistryValue::String(u"80,120"));
    standin::SetRegistryValue(data_key + u"\\Model", u"Synchronization",
                              standin::RegistryValue::Dword(stamp));
  }

 private:
  std::u16string Add() {
    standin::Queue queue = standin::SampleQueue(kQueueDriver);
    queue.name = u"Labels " + standin::ToUtf16(std::to_string(++added_));
    std::u16string name = queue.name;
    standin::AddQueue(std::move(queue));
    return name;
  }

  std::array<std::u16string, kLiveQueues> names_;
  size_t next_ = 0;
  int added_ = 0;
  std::minstd_rand random_;
  std::uniform_int_distribution<size_t> pick_{0, kLiveQueues - 1};
};

// A text in a printer font and a bar code.
void PrintJob(BenchPrinter& printer, const std::u16string& queue) {
  const auto context = printer.OpenContext(queue);
  Require(context->StartDoc() && context->StartPage());
  context->SelectFont(standin::MakeLogFont(u"Sample Scalable", 45));
  Require(context->TextOut({40, 390}, u"Parcel 482000000001"));
  context->SelectFont(standin::MakeLogFont(u"Sample-Code 128", 203));
  Require(context->TextOut({260, 940}, u"HTS482000000001"));
  Require(context->EndDoc());
}

double HeapInUse() {
  ORegistry::ForgetResolvedPaths();
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Argument 0: the queues' settings stand. 1: before every job the font settings of the queue that
// prints it change, and its stamp moves.
void JobsOnQueuesThatComeAndGo(benchmark::State& state) {
  const bool settings_change = state.range(0) != 0;
  for (auto _ : state) {
    BenchPrinter printer(kQueueDriver);
    Queues queues;
    int64_t job = 0;
    double level = 0;
    for (const int64_t checkpoint : kCheckpoints) {
      for (; job < checkpoint; ++job) {
        queues.Renew();
        const std::u16string& queue = queues.Pick();
        if (settings_change) Queues::ChangeSettings(queue, job % 2 != 0, DWORD(job + 1));
        standin::AdvanceClock(100);
        PrintJob(printer, queue);
      }
      const double heap = HeapInUse();
      state.counters["heap_" + std::to_string(checkpoint)] = heap;
      if (checkpoint == kLevelFrom) level = heap;
    }
    const double growth = HeapInUse() - level;
    state.counters["growth"] = growth;
#ifndef KESTRUN_SANITIZED  // The sanitizers' allocators keep their own books.
    Require(growth < kMostGrowth);
#endif
  }
}
BENCHMARK(JobsOnQueuesThatComeAndGo)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kestrun
