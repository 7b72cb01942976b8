#pragma once

#include <atomic>

#include "foundation/text/OString.h"

namespace kestrun {

// What the copies of one mutex object remember together: that a wait for the mutex has timed out.
// A program that holds the mutex would otherwise make every later wait of the same work last the
// whole time-out; after the first, the copies only try, and do without the lock when it is taken.
class MutexPatience {
 public:
  // `time_out_report`, when not empty, is logged as damaged data at the first time-out.
  explicit MutexPatience(OString time_out_report = {})
      : time_out_report_(std::move(time_out_report)) {}

  bool HasRunOut() const { return run_out_.load(std::memory_order_relaxed); }
  // Called after a wait that timed out; logs the first.
  void RunOut();

 private:
  const OString time_out_report_;
  std::atomic<bool> run_out_ = false;
};

}  // namespace kestrun
