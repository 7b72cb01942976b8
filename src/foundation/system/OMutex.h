#pragma once

#include <atomic>
#include <memory>

#include "foundation/system/MutexPatience.h"
#include "foundation/system/OSynchronizer.h"
#include "foundation/text/OString.h"
#include "platform/Kernel.h"

namespace kestrun {

// A lock between processes: all objects of one name share one mutex of the system, which is opened
// by the first Lock. With an empty name the mutex belongs to this object alone.
//
// An object and its copies share their patience: once one of their waits has timed out, the others
// no longer wait but only try, so that a program that holds the mutex costs them one time-out.
class OMutex final : public OSynchronizer {
 public:
  OMutex(const OString& name, uint32_t timeout_ms,
         std::shared_ptr<MutexPatience> patience = std::make_shared<MutexPatience>())
      : name_(name), timeout_ms_(timeout_ms), patience_(std::move(patience)) {}
  // The copy opens a handle of its own and shares the patience.
  OMutex(const OMutex& other)
      : name_(other.name_), timeout_ms_(other.timeout_ms_), patience_(other.patience_) {}
  OMutex& operator=(const OMutex&) = delete;
  ~OMutex() override;

  // From now on this object shares the patience of `other`. Call it before the first Lock.
  void SharePatienceWith(const OMutex& other) { patience_ = other.patience_; }
  bool HasRunOutOfPatience() const { return patience_->HasRunOut(); }

  // False when the mutex cannot be opened or the time-out passes; after a time-out, at once when
  // another thread or process holds it.
  bool Lock() override;
  // Does nothing unless the calling thread took the mutex through this object.
  void Unlock() override;

 private:
  HANDLE Open();

  const OString name_;
  const uint32_t timeout_ms_;
  std::shared_ptr<MutexPatience> patience_;
  std::atomic<HANDLE> handle_ = nullptr;
  std::atomic<int32_t> holds_ = 0;
};

}  // namespace kestrun
