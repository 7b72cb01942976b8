#pragma once

namespace kestrun {

// A lock that the thread holding it may take again.
class OSynchronizer {
 public:
  virtual ~OSynchronizer() = default;

  // False when the lock was not obtained; the work that it guards must then not be done.
  virtual bool Lock() = 0;
  virtual void Unlock() = 0;
};

// Holds a lock to the end of a scope. A critical section is always obtained; over a mutex, ask
// IsLocked() before going on.
class [[nodiscard]] OAutoLock {
 public:
  explicit OAutoLock(OSynchronizer& lock, bool already_held = false)
      : lock_(lock), already_held_(already_held), taken_(!already_held && lock.Lock()) {}
  OAutoLock(const OAutoLock&) = delete;
  OAutoLock& operator=(const OAutoLock&) = delete;
  ~OAutoLock() {
    if (taken_) lock_.Unlock();
  }

  bool IsLocked() const { return already_held_ || taken_; }

 private:
  OSynchronizer& lock_;
  const bool already_held_;
  const bool taken_;
};

}  // namespace kestrun
