// What the GDI functions of the stand-in share.
#pragma once

#include <new>
#include <type_traits>

#include "standin/kernel/Failures.h"
#include "standin/kernel/Resources.h"

namespace standin {

// Runs the work of a function that can fail: on demand, or for want of memory.
template <typename Result, typename Work>
Result Fallible(const char* function, std::type_identity_t<Result> failure, Work work) {
  if (ShouldFail(function)) return failure;
  try {
    return work();
  } catch (const std::bad_alloc&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return failure;
  }
}

// Counts as one open handle for as long as it lives.
class CountedHandle {
 public:
  explicit CountedHandle(const char* kind) : kind_(kind) { NoteOpened(kind_); }
  CountedHandle(const CountedHandle&) = delete;
  CountedHandle& operator=(const CountedHandle&) = delete;
  ~CountedHandle() { NoteClosed(kind_); }

 private:
  const char* kind_;
};

}  // namespace standin
