/*
 * Gives a test fresh caches when it is built and drops them when it ends, after arranged failures
 * are stopped and the printer handle is closed.
 */
#include "tests/settings/printer/support/PrinterTest.h"

#include "foundation/resources/OResourceCache.h"
#include "foundation/system/SystemInfo.h"
#include "settings/printer/PrinterInfoCache.h"

namespace kestrun {

PrinterTest::PrinterTest() {
  OSVersionInfo::Forget();
  PrinterInfoCache::DeleteInstance();
  DestroyResourceCache();
  CreateResourceCache();
}

PrinterTest::~PrinterTest() {
  standin::StopFailing();
  if (printer_) ClosePrinter(printer_);
  DestroyResourceCache();
  PrinterInfoCache::DeleteInstance();
}

void PrinterTest::UseQueue(standin::Queue queue) {
  standin::AddQueue(std::move(queue));
  PrinterInfoCache::DeleteInstance();
}

HANDLE PrinterTest::PrinterHandle() {
  WideString name = standin::kDefaultQueueName;
  // Opened on first use; later calls return the same handle.
  if (!printer_) OpenPrinterW(name.data(), &printer_, nullptr);
  return printer_;
}

}  // namespace kestrun
