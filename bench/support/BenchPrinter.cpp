#include "bench/support/BenchPrinter.h"

#include <stdexcept>

#include "standin/kernel/Controls.h"
#include "standin/kernel/Reset.h"

namespace kestrun {
namespace {

standin::Devmode InstallPrinter(std::u16string_view driver_name) {
  const standin::Queue queue = standin::SampleQueue(driver_name);
  standin::Reset();
  standin::SetModuleFolder(KESTRUN_BIN_DIR);
  standin::AddQueue(queue);
  return *queue.devmode;
}

}  // namespace

BenchPrinter::BenchPrinter(std::u16string_view driver_name, Output output)
    : devmode_(InstallPrinter(driver_name)),
      driver_(standin::DriverModule::Exports{DllInitialize, DrvQueryDriverInfo, DrvEnableDriver}) {
  if (output == Output::OnlyCounted) standin::DiscardSpooledBytes();
}

std::unique_ptr<standin::PrinterDC> BenchPrinter::OpenContext(std::u16string_view queue) {
  auto context = standin::PrinterDC::Create(driver_, devmode_.Get(), queue);
  Require(context != nullptr);
  return context;
}

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the driver did not do what was asked of it");
}

}  // namespace kestrun
