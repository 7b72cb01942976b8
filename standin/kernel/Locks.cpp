// Critical sections and mutexes.
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <utility>
#include <vector>

#include "standin/kernel/Controls.h"
#include "standin/kernel/Failures.h"
#include "standin/kernel/Objects.h"
#include "standin/kernel/Reset.h"
#include "standin/kernel/Resources.h"
#include "standin/kernel/Shared.h"

namespace standin {
namespace {

// Counts critical sections and mutexes together, each nested entry separately. It belongs to the
// thread, so the reset below clears it just for the thread that runs the hook.
thread_local int held_locks = 0;
// An upper limit for the waits in WaitForSingleObject; INFINITE leaves them as they are.
std::atomic<DWORD> longest_wait = INFINITE;
std::atomic<int> timed_out_waits = 0;

const ResetHook locks_reset([] {
  held_locks = 0;
  longest_wait = INFINITE;
  timed_out_waits = 0;
});

// The host's mutex lives in the bytes of the section itself, so the section must be large enough,
// which the assertion checks.
pthread_mutex_t* HostMutex(CRITICAL_SECTION* section) {
  static_assert(sizeof(pthread_mutex_t) <= sizeof(CRITICAL_SECTION));
  return reinterpret_cast<pthread_mutex_t*>(section);
}

class Mutex final : public KernelObject {
 public:
  DWORD Acquire(DWORD milliseconds) {
    const DWORD thread = GetCurrentThreadId();
    std::unique_lock lock(state_);
    // The owner may acquire the mutex again, which only adds to the depth.
    const auto available = [&] { return depth_ == 0 || owner_ == thread; };
    // With 0 milliseconds the condition is tested without waiting.
    if (!released_.wait_for(lock, std::chrono::milliseconds(milliseconds), available)) {
      return WAIT_TIMEOUT;
    }
    owner_ = thread;
    ++depth_;
    // Only the first thread to acquire an abandoned mutex learns of it, as the exchange clears the
    // mark.
    return std::exchange(abandoned_, false) ? WAIT_ABANDONED : WAIT_OBJECT_0;
  }

  // False when the calling thread is not the owner.
  bool Release(bool abandon) {
    const std::lock_guard lock(state_);
    if (depth_ == 0 || owner_ != GetCurrentThreadId()) return false;
    // An abandoned mutex is freed at once, however often it was acquired; an ordinary release
    // undoes one acquisition.
    depth_ = abandon ? 0 : depth_ - 1;
    abandoned_ = abandon;
    if (depth_ == 0) released_.notify_one();
    return true;
  }

 private:
  std::mutex state_;
  std::condition_variable released_;
  DWORD owner_ = 0;
  int depth_ = 0;
  bool abandoned_ = false;
};

struct AllMutexes : std::vector<std::weak_ptr<Mutex>> {};

void Remember(const std::shared_ptr<Mutex>& mutex) {
  const Shared<AllMutexes> all;
  std::erase_if(*all, [](const auto& entry) { return entry.expired(); });
  all->push_back(mutex);
}

// Gives up the mutexes that a thread still owns when it ends.
struct Abandoner {
  // This has to run on the ending thread, since Release compares the owner with the calling
  // thread. It can therefore be tried on every mutex: those of other threads refuse and stay as
  // they are.
  ~Abandoner() {
    const Shared<AllMutexes> all;
    for (const auto& entry : *all) {
      if (const auto mutex = entry.lock()) mutex->Release(/*abandon=*/true);
    }
  }
};

}  // namespace

void LimitWaits(DWORD milliseconds) { longest_wait = milliseconds; }

int HeldLockCount() { return held_locks; }

int TimedOutWaitCount() { return timed_out_waits; }

}  // namespace standin

using namespace standin;

// The mutex is recursive, so a thread may enter again and must leave as many times.
void InitializeCriticalSection(CRITICAL_SECTION* section) {
  *HostMutex(section) = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
}

void EnterCriticalSection(CRITICAL_SECTION* section) {
  pthread_mutex_lock(HostMutex(section));
  ++held_locks;
}

void LeaveCriticalSection(CRITICAL_SECTION* section) {
  // Counted while the section is still held, as entering counts after the lock is taken.
  --held_locks;
  pthread_mutex_unlock(HostMutex(section));
}

void DeleteCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_destroy(HostMutex(section)); }

HANDLE CreateMutexExW(SECURITY_ATTRIBUTES*, const WCHAR* name, DWORD, DWORD) {
  if (ShouldFail(__func__)) return nullptr;
  const auto fresh = std::make_shared<Mutex>();
  Remember(fresh);
  return CreateNamedObject(name, fresh, "mutex");
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  if (ShouldFail(__func__)) return WAIT_FAILED;
  const auto mutex = FindObject<Mutex>(handle);
  if (!mutex) return WAIT_FAILED;
  // Constructed at the thread's first wait that finds a mutex, and before it can own one, so each
  // owner has an Abandoner.
  thread_local const Abandoner abandoner;
  const DWORD result = mutex->Acquire(std::min(milliseconds, longest_wait.load()));
  // An abandoned mutex is owned just like any other, so WAIT_ABANDONED counts here too.
  if (result != WAIT_TIMEOUT) ++held_locks;
  // A wait of 0 milliseconds is a mere attempt, and its failure is not counted as a wait that ran
  // out.
  if (result == WAIT_TIMEOUT && milliseconds != 0) ++timed_out_waits;
  return result;
}

BOOL ReleaseMutex(HANDLE handle) {
  const auto mutex = FindObject<Mutex>(handle);
  if (!mutex) return FALSE;
  if (!mutex->Release(/*abandon=*/false)) return FailWith(ERROR_NOT_OWNER, FALSE);
  --held_locks;
  return TRUE;
}
