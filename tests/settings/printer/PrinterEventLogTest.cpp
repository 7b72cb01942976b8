/*
 * Writes one event before the printer's name is set and one after it, and checks that just the
 * second text starts with a line naming the printer.
 */
#include "settings/printer/PrinterEventLog.h"

#include <gmock/gmock.h>

#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using DriverEventLog = StandInTest;

TEST_F(DriverEventLog, NamesThePrinterOnceItIsKnown) {
  const auto log = PrinterEventLog::CreateShared();
  EXPECT_TRUE(log->WritePrinterEvent(EventType::Error, "Early"));
  log->SetPrinterName("Dock 2");
  EXPECT_TRUE(log->WritePrinterEvent(EventType::Error, "Late"));

  EXPECT_THAT(standin::LoggedErrors(), ::testing::ElementsAre("Early", "Printer: Dock 2\r\nLate"));
  EXPECT_TRUE(standin::LoggedEvents().back().source == u"Kestrun Printer Driver");
}

}  // namespace
}  // namespace kestrun
