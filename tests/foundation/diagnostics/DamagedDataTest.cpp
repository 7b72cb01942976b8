/*
 * Checks where reports of damaged data go. They reach the event log of the innermost guard on the
 * calling thread, and are dropped when that thread has none. The event service is simulated, so
 * the tests read back the source, text and id of what was logged.
 */
#include "foundation/diagnostics/DamagedData.h"

#include <gtest/gtest.h>

#include <thread>

#include "foundation/diagnostics/OExceptionHandler.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using DamagedDataTest = StandInTest;

std::vector<std::u16string> LoggedTexts() {
  std::vector<std::u16string> texts;
  for (const standin::LoggedEvent& event : standin::LoggedEvents()) texts.push_back(event.text);
  return texts;
}

TEST_F(DamagedDataTest, EachTextIsLoggedOnceAsAnErrorOfTheGuardsLog) {
  const auto log = std::make_shared<OEventLog>("My Log", "Mask");
  OExceptionHandler guard("DrvStartPage");
  ReportDamagedData("dropped: nobody listens yet");
  guard.SetEventLog(log);
  ReportDamagedData("The value is too large.");
  // The same text is reported again at once and must not fill the log; a different text still gets
  // through.
  ReportDamagedData("The value is too large.");
  ReportDamagedData("Another value is too large.");
  EXPECT_EQ(LoggedTexts(), (std::vector<std::u16string>{u"The value is too large.",
                                                        u"Another value is too large."}));
  EXPECT_EQ(standin::LoggedEvents().front().id, 0xCFFF0300U);
}

TEST_F(DamagedDataTest, AnInnerGuardReportsToItsOwnLogAndThenGivesTheOuterOneBack) {
  const auto outer_log = std::make_shared<OEventLog>("Outer", "Mask");
  const auto inner_log = std::make_shared<OEventLog>("Inner", "Mask");
  OExceptionHandler outer("DrvTextOut");
  outer.SetEventLog(outer_log);
  {
    OExceptionHandler inner("DrvBitBlt");
    // Until the inner guard is given a log of its own, the outer guard's log stays current.
    EXPECT_EQ(DamagedDataLogScope::Current(), outer_log.get());
    inner.SetEventLog(inner_log);
    ReportDamagedData("inner");
  }
  // The inner guard has ended by now, so its log must no longer be the current one.
  ReportDamagedData("outer");
  std::thread([] { ReportDamagedData("another thread has no log"); }).join();
  ASSERT_EQ(standin::LoggedEvents().size(), 2U);
  EXPECT_EQ(standin::LoggedEvents()[0].source, u"Inner");
  EXPECT_EQ(standin::LoggedEvents()[1].source, u"Outer");
  EXPECT_EQ(standin::LoggedEvents()[1].text, u"outer");
}

}  // namespace
}  // namespace kestrun
