#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

#include "foundation/system/OMutex.h"
#include "platform/Ddi.h"
#include "standin/gdi/printing/DriverModule.h"
#include "standin/gdi/printing/PrinterDC.h"
#include "tests/model/support/ModelTest.h"
#include "tools/labelprint/JobParser.h"
#include "tools/labelprint/JobPlayer.h"

namespace kestrun {
namespace {

using ::testing::HasSubstr;

class Threads : public ModelTest {
 protected:
  // Each load of the driver starts with empty caches of archives and model records.
  static standin::DriverModule LoadDriver() {
    return standin::DriverModule(
        standin::DriverModule::Exports{DllInitialize, DrvQueryDriverInfo, DrvEnableDriver});
  }

  // What the thread that calls this spooled for the job.
  static std::string Print(const labelprint::Job& job, const standin::DriverModule& driver) {
    std::ostringstream ignored;
    EXPECT_TRUE(labelprint::PlayJob(job, driver, ignored, ignored));
    driver.DetachThread();
    return standin::SpooledBytesOfThread(std::this_thread::get_id());
  }
};

TEST_F(Threads, EightPdevsOnColdCachesEachPrintWhatOneThreadPrints) {
  UseSample();
  const labelprint::Job job = labelprint::LoadJob(KESTRUN_SOURCE_DIR "/examples/shipping.job");

  std::string alone;
  {
    const standin::DriverModule driver = LoadDriver();
    alone = Print(job, driver);
  }
  ASSERT_THAT(alone, HasSubstr("\x02L"));

  std::array<std::string, 8> together;
  {
    const standin::DriverModule driver = LoadDriver();
    std::vector<std::jthread> threads;
    for (std::string& printed : together) {
      threads.emplace_back([&] { printed = Print(job, driver); });
    }
  }
  for (const std::string& printed : together) EXPECT_EQ(printed, alone);
}

// A settings page turns "Enumerate Percentages" over and moves the stamp, under the queues' lock,
// while eight threads open contexts. What those built from the settings before a move is not kept
// after it, so a context that starts 20 ms after the last move offers the fonts of the settings as
// they now stand.
TEST_F(Threads, AContextThatStartsAfterTheStampMovesOffersTheFontsAsTheSettingsNowStand) {
  constexpr int kCycles = 40;
  constexpr int kMovesInACycle = 5;
  UseSample();
  Registry().SetString("Settings:Fonts/Scalable:: Percentages", "80,120");
  const standin::DriverModule driver = LoadDriver();
  DWORD stamp = 1;
  const auto change = [&stamp](bool percentages) {
    const PrinterRegistry registry = Registry();
    const OAutoLock lock(registry.GetMutex());
    registry.SetBool("Settings:Fonts/Scalable:: Enumerate Percentages", percentages);
    registry.SetDword("MODEL:Synchronization", ++stamp);
  };
  const auto count_fonts = [&driver]() -> ULONG {
    const auto context = standin::PrinterDC::Create(driver);
    return context ? context->device().dev_info().cFonts : 0;
  };
  change(false);
  const ULONG plain = count_fonts();
  change(true);
  const ULONG widened = count_fonts();
  ASSERT_GT(widened, plain);

  std::atomic<bool> printing = true;
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 8; ++thread) {
    threads.emplace_back([&] {
      while (printing) standin::PrinterDC::Create(driver);
      driver.DetachThread();
    });
  }
  std::vector<int> stale_cycles;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    const bool percentages = cycle % 2 != 0;
    for (int move = kMovesInACycle; move > 0; --move) {
      change(percentages == (move % 2 != 0));
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (count_fonts() != (percentages ? widened : plain)) stale_cycles.push_back(cycle);
  }
  printing = false;
  EXPECT_THAT(stale_cycles, testing::IsEmpty());
}

}  // namespace
}  // namespace kestrun
