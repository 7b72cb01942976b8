#pragma once

#include <atomic>

#include "foundation/system/OSynchronizer.h"
#include "foundation/text/OString.h"
#include "platform/Kernel.h"

namespace kestrun {

// A lock between processes: all objects of one name share one mutex of the system, which is opened
// by the first Lock. With an empty name the mutex belongs to this object alone.
class OMutex final : public OSynchronizer {
 public:
  OMutex(const OString& name, uint32_t timeout_ms) : name_(name), timeout_ms_(timeout_ms) {}
  // The copy opens a handle of its own.
  OMutex(const OMutex& other) : OMutex(other.name_, other.timeout_ms_) {}
  OMutex& operator=(const OMutex&) = delete;
  ~OMutex() override;

  // False when the mutex cannot be opened or the time-out passes.
  bool Lock() override;
  // Does nothing unless the calling thread took the mutex through this object.
  void Unlock() override;

 private:
  HANDLE Open();

  const OString name_;
  const uint32_t timeout_ms_;
  std::atomic<HANDLE> handle_ = nullptr;
  std::atomic<int32_t> holds_ = 0;
};

}  // namespace kestrun
