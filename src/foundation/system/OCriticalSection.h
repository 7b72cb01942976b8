#pragma once

#include "foundation/system/OSynchronizer.h"
#include "platform/Kernel.h"

namespace kestrun {

// A lock between the threads of one process.
class OCriticalSection final : public OSynchronizer {
 public:
  OCriticalSection() { InitializeCriticalSection(&section_); }
  OCriticalSection(const OCriticalSection&) = delete;
  OCriticalSection& operator=(const OCriticalSection&) = delete;
  ~OCriticalSection() override { DeleteCriticalSection(&section_); }

  bool Lock() override {
    EnterCriticalSection(&section_);
    return true;
  }
  void Unlock() override { LeaveCriticalSection(&section_); }

 private:
  CRITICAL_SECTION section_;
};

}  // namespace kestrun
