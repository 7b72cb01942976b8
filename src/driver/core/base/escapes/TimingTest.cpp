// The escape that measures the slow parts of opening a printer.
#include <algorithm>

#include "driver/core/base/escapes/EscapeHandlers.h"
#include "driver/core/base/escapes/EscapeRecords.h"
#include "driver/core/base/prtdev.h"
#include "fonts/FontManager.h"
#include "settings/printer/PrinterInfo.h"

namespace kestrun::escapes {
namespace {

constexpr DWORD kSleepMilliseconds = 100;
// The text of a document can ask for the test, and must not hold the spooler up for ever. More runs
// than these would not change the mean.
constexpr uint32_t kMostRuns = 1000;
constexpr uint32_t kMostMilliseconds = 10000;

std::unique_ptr<PrinterModel> CreateModel(const prtdev& device) {
  return PrinterModel::Create(PrinterInfo(device.GetModel().GetPrinterName()));
}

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
    case Test::ColdCapabilities: device.GetModel().ResetModelData(); [[fallthrough]];
    case Test::Capabilities: BuildRecords(*CreateModel(device)); break;
    case Test::Fonts: FontManager().Build(device); break;
  }
}

}  // namespace

int32_t RunTimingTest(const EscapeCall& call) {
  const auto request = call.Read<TimingTestRequest>();
  if (request.count == 0) return EscapeCall::kRefused;
  const uint32_t start = GetTickCount();
  uint32_t runs = 0;
  uint32_t elapsed = 0;
  while (runs < std::min(request.count, kMostRuns) && elapsed < kMostMilliseconds) {
    RunOnce(call.device, request.test);
    ++runs;
    elapsed = GetTickCount() - start;
  }
  return static_cast<int32_t>((elapsed + runs / 2) / runs);
}

}  // namespace kestrun::escapes
