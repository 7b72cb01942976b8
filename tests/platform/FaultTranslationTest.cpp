/*
 * Checks that a fault translator turns a raised fault into a C++ exception on the thread that set
 * it, while a fault on another thread still kills the process.
 */
#include "platform/FaultTranslation.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace kestrun {
namespace {

void ThrowCode(DWORD code, EXCEPTION_POINTERS*) { throw code; }

TEST(FaultTranslation, BelongsToTheThreadThatSetIt) {
  EXPECT_EQ(SetFaultTranslator(ThrowCode), nullptr);
  EXPECT_THROW(RaiseException(EXCEPTION_INT_OVERFLOW, 0, 0, nullptr), DWORD);
  std::thread([] { EXPECT_EQ(SetFaultTranslator(nullptr), nullptr); }).join();
  // Clearing it hands back the translator set above, which the other thread's call has left alone.
  EXPECT_EQ(SetFaultTranslator(nullptr), &ThrowCode);
}

#ifndef KESTRUN_SANITIZED
TEST(FaultTranslationDeathTest, LeavesTheFaultsOfOtherThreadsToTheHost) {
  const auto fault_on_another_thread = [] {
    SetFaultTranslator(ThrowCode);
    std::thread([] {
      int* volatile nowhere = nullptr;
      *nowhere = 1;
    }).join();
  };
  EXPECT_EXIT(fault_on_another_thread(), ::testing::KilledBySignal(SIGSEGV), "");
}
#endif

}  // namespace
}  // namespace kestrun
