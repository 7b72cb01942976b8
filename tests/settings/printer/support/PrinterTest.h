#pragma once

#include "settings/printer/PrinterRegistry.h"
#include "standin/spooler/SpoolerControls.h"
#include "tests/foundation/support/Printers.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {

// A fresh machine with the default queue, and a driver that remembers nothing of earlier tests:
// a new archive cache, and no printer information for this thread.
class PrinterTest : public StandInTest {
 protected:
  PrinterTest();
  ~PrinterTest() override;

  // Adds or replaces a queue, and makes this thread notice at once.
  static void UseQueue(standin::Queue queue);

  // The default queue's registry, as in `Registry().SetBool("Settings:Installed Cutter", true)`.
  static PrinterRegistry Registry() { return PrinterRegistry(standin::kDefaultQueueName); }

  // An open handle of the default queue, closed when the test ends.
  HANDLE PrinterHandle();

 private:
  HANDLE printer_ = nullptr;
};

}  // namespace kestrun
