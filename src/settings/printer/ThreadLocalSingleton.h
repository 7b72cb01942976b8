#pragma once

#include <atomic>
#include <list>
#include <mutex>
#include <new>

#include "platform/Kernel.h"

namespace kestrun {

// Gives each thread a T of its own. A `thread_local` would not do: its destructor would be called
// in threads that outlive the DLL.
template <typename T>
class ThreadLocalSingleton {
 public:
  // Made on first use. Throws std::bad_alloc when the system has no room for it.
  static T& Instance() {
    Slot& slot = GetSlot();
    if (T* own = slot.GetOwn()) return *own;

    const std::lock_guard lock(slot.mutex);
    if (slot.index == TLS_OUT_OF_INDEXES) slot.index = TlsAlloc();
    T& instance = slot.instances.emplace_back();
    if (TlsSetValue(slot.index, &instance)) return instance;
    slot.instances.pop_back();
    throw std::bad_alloc();
  }

  // Deletes the calling thread's T, if it has one.
  static void DeleteInstance() {
    Slot& slot = GetSlot();
    const T* own = slot.GetOwn();
    if (!own || !TlsSetValue(slot.index, nullptr)) return;
    const std::lock_guard lock(slot.mutex);
    slot.instances.remove_if([own](const T& instance) { return &instance == own; });
  }

 private:
  // Owns the objects, so that those of threads still running go when the DLL is unloaded.
  struct Slot {
    ~Slot() {
      if (index != TLS_OUT_OF_INDEXES) TlsFree(index);
    }

    T* GetOwn() const {
      return index == TLS_OUT_OF_INDEXES ? nullptr : static_cast<T*>(TlsGetValue(index));
    }

    std::atomic<DWORD> index = TLS_OUT_OF_INDEXES;
    std::mutex mutex;  // Guards `instances`, and the setting of `index`.
    std::list<T> instances;
  };

  static Slot& GetSlot() {
    static Slot slot;
    return slot;
  }
};

}  // namespace kestrun
