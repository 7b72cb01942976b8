#pragma once

#include <mutex>

#include "platform/Errors.h"

namespace standin {

// The process's one T, locked for as long as this object lives. The T is never destroyed, because
// programs still call Windows from their static destructors.
template <typename T>
class Shared {
 public:
  T* operator->() const { return &storage_.value; }
  T& operator*() const { return storage_.value; }

 private:
  struct Storage {
    std::mutex mutex;
    T value;
  };

  static Storage& GetStorage() {
    static Storage* const storage = new Storage();
    return *storage;
  }

  Storage& storage_ = GetStorage();
  const std::lock_guard<std::mutex> lock_{storage_.mutex};
};

// Sets the last error and answers a function's failure value.
template <typename Result>
Result FailWith(LONG error, Result result) {
  SetLastError(error);
  return result;
}

}  // namespace standin
