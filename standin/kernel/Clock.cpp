/*
 * Supplies the tick count, performance counter, local time and sleep. While set_milliseconds holds
 * kFollowsHost, counts come from the host's steady clock and Sleep really waits; after that both
 * use the set value, which Sleep moves on. A set local time is separate and stands still while the
 * clock advances.
 */
#include <atomic>
#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

#include "standin/kernel/Controls.h"
#include "standin/kernel/Reset.h"
#include "standin/kernel/Shared.h"

namespace standin {
namespace {

constexpr int64_t kFollowsHost = -1;
constexpr int64_t kCountsPerMillisecond = 10'000;

std::atomic<int64_t> set_milliseconds = kFollowsHost;

struct SetTime : std::optional<SYSTEMTIME> {};

const ResetHook clock_reset([] {
  set_milliseconds = kFollowsHost;
  Shared<SetTime>()->reset();
});

int64_t PerformanceCount() {
  const int64_t milliseconds = set_milliseconds;
  if (milliseconds != kFollowsHost) return milliseconds * kCountsPerMillisecond;
  using Count = std::chrono::duration<int64_t, std::ratio<1, 1000 * kCountsPerMillisecond>>;
  return std::chrono::duration_cast<Count>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

SYSTEMTIME HostLocalTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const auto word = [](auto number) { return static_cast<WORD>(number); };
  return {word(local.tm_year + 1900), word(local.tm_mon + 1),       word(local.tm_wday),
          word(local.tm_mday),        word(local.tm_hour),          word(local.tm_min),
          word(local.tm_sec),         word(now.tv_nsec / 1'000'000)};
}

}  // namespace

// A DWORD widens to a non-negative number, so even 0xFFFFFFFF is not mistaken for kFollowsHost.
void SetTickCount(DWORD milliseconds) { set_milliseconds = milliseconds; }

void AdvanceClock(DWORD milliseconds) {
  // Starts from the host's present tick count; adding to the marker -1 would give a wrong time.
  if (set_milliseconds == kFollowsHost) SetTickCount(GetTickCount());
  set_milliseconds += milliseconds;
}

void SetLocalTime(const SYSTEMTIME& time) { Shared<SetTime>()->emplace(time); }

}  // namespace standin

using namespace standin;

// The cast wraps to 0 after 2^32 milliseconds, about 49.7 days.
DWORD GetTickCount() { return static_cast<DWORD>(PerformanceCount() / kCountsPerMillisecond); }

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
  count->QuadPart = PerformanceCount();
  return TRUE;
}

void GetLocalTime(SYSTEMTIME* time) { *time = Shared<SetTime>()->value_or(HostLocalTime()); }

void Sleep(DWORD milliseconds) {
  if (set_milliseconds == kFollowsHost) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  } else {
    AdvanceClock(milliseconds);
  }
}
