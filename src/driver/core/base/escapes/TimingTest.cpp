// The escape that measures the slow parts of opening a printer.
#include <algorithm>

#include "driver/core/base/DeviceBounds.h"
#include "driver/core/base/escapes/EscapeHandlers.h"
#include "driver/core/base/escapes/EscapeRecords.h"
#include "driver/core/base/prtdev.h"
#include "fonts/FontManager.h"
#include "foundation/diagnostics/DamagedData.h"
#include "settings/printer/PrinterInfo.h"

namespace kestrun::escapes {
namespace {

// A wait of known length: the average for Test::Sleep should come out near 100, which shows how
// far the clock can be relied on.
constexpr DWORD kSleepMilliseconds = 100;

// Creates a separate model from the printer's name, so the device keeps the one it works with.
std::unique_ptr<PrinterModel> CreateModel(const prtdev& device) {
  return PrinterModel::Create(PrinterInfo(device.GetModel().GetPrinterName()));
}

// The calls are made for the time they take, and their results are dropped.
void BuildRecords(const PrinterModel& model) {
  model.GetDriverInfo();
  model.GetManufacturerInfo();
  model.GetCapabilities();
}

void RunOnce(prtdev& device, TimingTestRequest::Test test) {
  using Test = TimingTestRequest::Test;
  switch (test) {
    case Test::Sleep: Sleep(kSleepMilliseconds); break;
    case Test::Model: CreateModel(device); break;
    // Discards the model data and then does the same work as Capabilities. This happens in each
    // run, so every run starts cold and not just the first.
    case Test::ColdCapabilities: device.GetModel().ResetModelData(); [[fallthrough]];
    case Test::Capabilities: BuildRecords(*CreateModel(device)); break;
    case Test::Fonts: FontManager().Build(device); break;
  }
}

}  // namespace

// The tests hold the thread of a job, so the job as a whole has a budget for them as well.
int32_t RunTimingTest(const EscapeCall& call) {
  const auto request = call.Read<TimingTestRequest>();
  // At least one run is needed, since the average divides by their number.
  if (request.count == 0) return EscapeCall::kRefused;
  uint32_t& spent = call.device.GetApplicationState().timing_test_milliseconds;
  // Must come before the subtraction below, which is unsigned and would wrap if spent were over
  // the budget.
  if (spent >= kMostTimingTestMillisecondsPerJob) {
    ReportDamagedData("A document asked for more timing tests than one job may run.");
    return EscapeCall::kRefused;
  }
  const uint32_t most_milliseconds =
      std::min(kMostTimingTestMilliseconds, kMostTimingTestMillisecondsPerJob - spent);
  const uint32_t start = GetTickCount();
  uint32_t runs = 0;
  uint32_t elapsed = 0;
  // The time is checked between runs only, so a run that has begun is finished even if it goes
  // past the limit. A count above the maximum is cut without an error.
  while (runs < std::min(request.count, kMostTimingTestRuns) && elapsed < most_milliseconds) {
    RunOnce(call.device, request.test);
    ++runs;
    // The unsigned difference stays right when the tick count wraps around to 0.
    elapsed = GetTickCount() - start;
  }
  // Adds no more than the budget has left, so an overlong last run brings spent exactly to the
  // maximum.
  spent += std::min(elapsed, kMostTimingTestMillisecondsPerJob - spent);
  // Answers the average in milliseconds, rounded to the nearest: 250 in 4 runs gives (250 + 2) / 4
  // = 63.
  return static_cast<int32_t>((elapsed + runs / 2) / runs);
}

}  // namespace kestrun::escapes
