/*
 * Exercises the critical section, the named mutex and the guard OAutoLock against a simulated
 * kernel, covering exclusion, re-entry, injected failures, abandonment and time-outs. A thread may
 * re-enter a lock that it owns, so whether a mutex is free can only be asked from another thread,
 * which is joined before its answer is read.
 */
#include <thread>

#include "foundation/diagnostics/DamagedData.h"
#include "foundation/system/OCriticalSection.h"
#include "foundation/system/OMutex.h"
#include "standin/kernel/Controls.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using Locks = StandInTest;

// The guard is a temporary that dies at the end of its statement, so a successful probe leaves the
// mutex free again.
bool IsFreeForOthers(OMutex mutex) {
  bool obtained = false;
  std::thread([&] { obtained = OAutoLock(mutex).IsLocked(); }).join();
  return obtained;
}

TEST_F(Locks, ExcludeThreadsFromEachOther) {
  OCriticalSection section;
  OMutex unnamed("", 30000);
  for (OSynchronizer* lock : std::initializer_list<OSynchronizer*>{&section, &unnamed}) {
    int count = 0;
    const auto work = [&] {
      for (int i = 0; i < 200; ++i) {
        const OAutoLock outer(*lock);
        const OAutoLock inner(*lock);
        const int before = count;
        // Yielding between the read and the write of count invites a lost update if the lock fails
        // to exclude; 2 threads times 200 rounds must give exactly 400.
        if (i % 20 == 0) std::this_thread::yield();
        count = before + 1;
      }
    };
    std::thread other(work);
    work();
    other.join();
    EXPECT_EQ(count, 400);
  }
}

TEST_F(Locks, AMutexIsSharedByNameAndReentrantAcrossObjects) {
  OMutex first("Global\\Test", 5);
  OMutex second = first;
  ASSERT_TRUE(first.Lock());
  ASSERT_TRUE(second.Lock());
  EXPECT_TRUE(IsFreeForOthers(OMutex("Other", 5)));
  first.Unlock();
  // Two locks were taken through two objects, so one unlock leaves the shared mutex owned.
  EXPECT_FALSE(IsFreeForOthers(first));
  second.Unlock();
  EXPECT_TRUE(IsFreeForOthers(first));
}

TEST_F(Locks, AFailedLockReleasesNothingAndIsTriedAgain) {
  OMutex holder("Test", 5);
  const OAutoLock held(holder);
  for (const char* call : {"ConvertStringSecurityDescriptorToSecurityDescriptorW", "CreateMutexExW",
                           "WaitForSingleObject"}) {
    OMutex mutex = holder;
    standin::FailOnce(call);
    EXPECT_FALSE(mutex.Lock()) << call;
    // This thread already owns the mutex through held. An unlock after a failed lock must not give
    // up that level, or the probe below would obtain the mutex.
    mutex.Unlock();
    EXPECT_FALSE(IsFreeForOthers(holder)) << call;
    EXPECT_TRUE(OAutoLock(mutex).IsLocked()) << call;
  }
}

TEST_F(Locks, AnAbandonedMutexIsObtained) {
  OMutex mutex("Test", 5);
  std::thread([&] { mutex.Lock(); }).join();
  EXPECT_TRUE(OAutoLock(mutex).IsLocked());
}

TEST_F(Locks, AGuardOverAHeldLockLeavesItAlone) {
  OCriticalSection section;
  const OAutoLock outer(section);
  // The inner guard reports the lock as held but neither adds a level nor releases one, so the
  // count stays at 1.
  EXPECT_TRUE(OAutoLock(section, /*already_held=*/true).IsLocked());
  EXPECT_EQ(standin::HeldLockCount(), 1);
}

}  // namespace
}  // namespace kestrun

namespace kestrun {
namespace {

TEST_F(Locks, AfterATimeOutCopiesOnlyTryAndTheFirstTimeOutIsLogged) {
  OEventLog log("Locks", "Mask");
  OMutex patient("Global\\Test", 5, std::make_shared<MutexPatience>("The test lock was held"));
  OMutex copy = patient;
  OMutex stranger("Global\\Test", 5);
  {
    OMutex holder("Global\\Test", 5);
    const OAutoLock held(holder);
    std::thread([&] {
      const DamagedDataLogScope scope(&log);
      EXPECT_FALSE(patient.Lock());
      // The copies share the patience that the first time-out used up, so they fail without
      // another timed-out wait; stranger has none and waits for itself, making 2.
      EXPECT_FALSE(copy.Lock());
      EXPECT_FALSE(OMutex(copy).Lock());
      EXPECT_EQ(standin::TimedOutWaitCount(), 1);
      EXPECT_FALSE(stranger.Lock());
      EXPECT_EQ(standin::TimedOutWaitCount(), 2);
    }).join();
  }
  EXPECT_TRUE(copy.HasRunOutOfPatience());
  EXPECT_EQ(standin::LoggedErrors(), std::vector<std::string>{"The test lock was held"});
  // Once the other holder has gone, trying is enough.
  EXPECT_TRUE(OAutoLock(copy).IsLocked());
}

}  // namespace
}  // namespace kestrun
