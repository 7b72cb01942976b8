#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "foundation/system/OMutex.h"
#include "standin/kernel/Controls.h"
#include "tests/gdi/support/DriverTest.h"

namespace kestrun {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Another program owns the queues' registry lock for as long as the object lives.
class LockHeldElsewhere {
 public:
  LockHeldElsewhere()
      : holder_([this](std::stop_token stop) {
          OMutex lock("Global\\Kestrun:PrinterRegistry", 0);
          const OAutoLock held(lock);
          taken_.count_down();
          while (!stop.stop_requested()) std::this_thread::yield();
        }) {
    taken_.wait();
  }

 private:
  std::latch taken_{1};
  std::jthread holder_;
};

class RegistryLockTest : public DriverTest {};

TEST_F(RegistryLockTest, APdevWaitsOnceForALockThatAnotherProgramHolds) {
  Model();  // The test's own, made before the lock is taken.
  standin::LimitWaits(20);
  const LockHeldElsewhere other_program;
  const JobResult result = PlayPage("font \"Sample Font 2\" 20\ntext 203 406 \"HELLO\"\n");

  EXPECT_EQ(standin::TimedOutWaitCount(), 1);
  EXPECT_THAT(result.stream, HasSubstr("HELLO"));
  EXPECT_THAT(standin::LoggedErrors(), Contains(HasSubstr("registry lock")).Times(1));
}

}  // namespace
}  // namespace kestrun
