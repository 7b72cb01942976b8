#include "tests/standin/support/StandInTest.h"

#include <gmock/gmock.h>

namespace kestrun {

StandInTest::StandInTest() {
  standin::Reset();
  standin::SetTickCount(kStartTicks);
}

StandInTest::~StandInTest() {
  EXPECT_EQ(standin::HeldLockCount(), 0);
  if (!open_handles_allowed_) {
    EXPECT_THAT(standin::OpenHandles(), ::testing::IsEmpty());
  }
  standin::Reset();
}

}  // namespace kestrun
