/*
 * Checks how file paths are split and how the system version is cached.
 */
#include "foundation/system/SystemInfo.h"

#include "tests/foundation/support/Printers.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using SystemInfo = StandInTest;

TEST_F(SystemInfo, PathsSplitAtTheLastBackslash) {
  EXPECT_EQ(ExtractDirectory("C:\\A\\b.dll"), "C:\\A");
  EXPECT_EQ(ExtractFileName("C:\\A\\b.dll"), "b.dll");
  EXPECT_EQ(ExtractDirectory("b.dll"), "");
  EXPECT_EQ(ExtractFileName("b.dll"), "b.dll");
  EXPECT_EQ(GetDriverDirectory().Wide(), standin::kModuleFolder);
}

TEST_F(SystemInfo, TheVersionIsAskedForUntilItIsKnown) {
  OSVersionInfo::Forget();
  standin::SetWindowsVersion(6, 1);
  standin::FailOnce("GetVersionExW");
  EXPECT_EQ(OSVersionInfo::Get().major, 0U);
  // The failed query gave 0 and was not kept, so this call asks again. The answer 6.1 then stays
  // until Forget, even when the system reports 10.0.
  EXPECT_EQ(OSVersionInfo::Get().major, 6U);
  standin::SetWindowsVersion(10, 0);
  EXPECT_EQ(OSVersionInfo::Get().minor, 1U);
  OSVersionInfo::Forget();
}

}  // namespace
}  // namespace kestrun
