#pragma once

#include <gtest/gtest.h>

#include "standin/kernel/Controls.h"
#include "standin/kernel/Failures.h"
#include "standin/kernel/Reset.h"
#include "standin/kernel/Resources.h"
#include "standin/kernel/Unicode.h"
#include "standin/registry/RegistryControls.h"

namespace kestrun {

// Gives a test a fresh machine whose clock stands still, and fails the test when it ends with a
// lock held or a handle open. The members of a derived fixture are gone by then.
class StandInTest : public ::testing::Test {
 protected:
  static constexpr DWORD kStartTicks = 1'000'000;

  StandInTest();
  ~StandInTest() override;

  // For a test that leaves handles in a process-wide cache.
  void AllowOpenHandles() { open_handles_allowed_ = true; }

 private:
  bool open_handles_allowed_ = false;
};

}  // namespace kestrun
