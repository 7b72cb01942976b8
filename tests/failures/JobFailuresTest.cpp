// The example job with each platform call, and each allocation, made to fail in turn. Whatever
// fails, nothing crashes, leaks or stays locked, and a job that reports success printed exactly
// from its first label on what a job in which nothing failed printed.

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "standin/kernel/Failures.h"
#include "standin/kernel/Resources.h"
#include "tests/failures/AllocationFailures.h"
#include "tests/failures/ArmedDriver.h"
#include "tests/model/support/ModelTest.h"
#include "tools/labelprint/JobParser.h"
#include "tools/labelprint/JobPlayer.h"

namespace kestrun {
namespace {

// What a DPL stream holds from its first label on. Only the job's set-up before it may differ
// where the driver rightly takes a failure in its stride.
std::string_view FromFirstLabel(std::string_view stream) {
  const size_t start = stream.find("\x02L");
  return start == std::string_view::npos ? std::string_view() : stream.substr(start);
}

struct Outcome {
  bool succeeded = false;
  std::string bytes;
  std::string failed_function;  // the platform call that was made to fail, if any
};

class JobFailures : public ModelTest {
 protected:
  // Each failure is tried on a machine of its own, as the first job of a freshly loaded driver.
  // `arm` says what is to fail.
  template <typename Arm>
  Outcome Play(Arm arm) {
    SetUpMachine();
    ForgetDriverBlocks();
    Outcome outcome;
    {
      std::ostringstream output;
      std::ostringstream messages;
      arm();
      try {
        const standin::DriverModule driver(ArmedExports());
        outcome.succeeded = labelprint::PlayJob(job_, driver, output, messages);
        driver.DetachThread();
      } catch (const std::runtime_error&) {
        // GDI could not load the driver, which is a failure too.
      }
      outcome.failed_function = standin::LastFailedFunction();
      standin::StopFailing();
      StopFailingAllocations();
      outcome.bytes = output.str();
    }
    // What the driver made for the machine goes with it; anything else that it made is left over.
    SetUpMachine();
    leaked_ = DriverBlocksAlive();
    return outcome;
  }

  void SetUpMachine() {
    standin::Reset();
    standin::SetTickCount(kStartTicks);
    UseSample();
  }
  Outcome Play() {
    return Play([] {});
  }
  // The second of two runs with the same failure, so that what the first left in the stand-in's
  // caches of the process, which last for good, does not count as left over.
  template <typename Arm>
  Outcome PlayAgain(Arm arm) {
    Play(arm);
    return Play(arm);
  }

  // Every how many failures one is tried; 1 tries them all. KESTRUN_FAILURE_STRIDE sets it.
  static size_t Stride(size_t every_in_ci) {
    const char* stride = std::getenv("KESTRUN_FAILURE_STRIDE");
    return stride ? std::max(1UL, std::strtoul(stride, nullptr, 10)) : every_in_ci;
  }

  void ExpectSoundAfter(const Outcome& outcome, const Outcome& clean, const std::string& what) {
    EXPECT_EQ(standin::HeldLockCount(), 0) << what;
    EXPECT_EQ(leaked_, 0U) << what;
    if (outcome.succeeded) {
      EXPECT_EQ(FromFirstLabel(outcome.bytes), FromFirstLabel(clean.bytes))
          << what << " reported success";
    }
  }

  const labelprint::Job job_ = labelprint::LoadJob(KESTRUN_SOURCE_DIR "/examples/shipping.job");
  size_t leaked_ = 0;
};

TEST_F(JobFailures, EachPlatformCall) {
  Play();  // fills what the process keeps for good, such as the screen fonts
  const Outcome clean = Play([] { standin::ForgetCalls(); });
  const size_t calls = standin::CallCount();
  ASSERT_TRUE(clean.succeeded);
  ASSERT_GT(calls, 50U);
  RecordProperty("platform_calls", std::to_string(calls));

  for (size_t nth = 1; nth <= calls; nth += Stride(1)) {
    const Outcome outcome = PlayAgain([&] {
      standin::ForgetCalls();
      standin::FailNthCall(nth);
    });
    ExpectSoundAfter(outcome, clean,
                     "call " + std::to_string(nth) + ", " + outcome.failed_function + ",");
  }
}

TEST_F(JobFailures, EachAllocation) {
  Play();
  const Outcome clean = Play([] { FailNthAllocation(0); });
  const size_t allocations = AllocationCount();
  ASSERT_TRUE(clean.succeeded);
  ASSERT_GT(allocations, 100U);
  RecordProperty("allocations", std::to_string(allocations));

  // The last ones, those of closing and unloading, are tried whatever the stride.
  constexpr size_t kLastOnes = 16;
  const size_t stride = Stride(97);
  for (size_t nth = 1; nth <= allocations; ++nth) {
    if ((nth - 1) % stride != 0 && nth + kLastOnes <= allocations) continue;
    const Outcome outcome = PlayAgain([&] { FailNthAllocation(nth); });
    ExpectSoundAfter(outcome, clean, "allocation " + std::to_string(nth));
  }
}

}  // namespace
}  // namespace kestrun
