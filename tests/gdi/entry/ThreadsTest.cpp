#include <gmock/gmock.h>

#include <array>
#include <sstream>
#include <thread>

#include "platform/Ddi.h"
#include "standin/gdi/printing/DriverModule.h"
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

}  // namespace
}  // namespace kestrun
