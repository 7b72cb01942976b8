// Kernel objects, with the handles and names by which programs reach them.
#pragma once

#include <memory>

#include "platform/Kernel.h"

namespace standin {

// Lives until its last handle is closed and the stand-in itself has no more use for it.
class KernelObject {
 public:
  KernelObject() = default;
  KernelObject(const KernelObject&) = delete;
  KernelObject& operator=(const KernelObject&) = delete;
  virtual ~KernelObject() = default;
};

// A handle's value is never used twice. `kind` is what OpenHandles() counts it as.
HANDLE OpenHandle(std::shared_ptr<KernelObject> object, const char* kind);

std::shared_ptr<KernelObject> FindAnyObject(HANDLE handle);

// Null, with ERROR_INVALID_HANDLE, unless `handle` is open and refers to a T.
template <typename T>
std::shared_ptr<T> FindObject(HANDLE handle) {
  auto object = std::dynamic_pointer_cast<T>(FindAnyObject(handle));
  if (!object) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

std::shared_ptr<KernelObject> FindNamedObject(const WCHAR* name);

// The object of that name, with ERROR_ALREADY_EXISTS; when there is none, `fresh` takes the name.
// A null or empty name is nobody's.
std::shared_ptr<KernelObject> ShareByName(const WCHAR* name, std::shared_ptr<KernelObject> fresh);

// Opens a handle to what ShareByName answers. Null when the name is another kind of object's.
template <typename T>
HANDLE CreateNamedObject(const WCHAR* name, std::shared_ptr<T> fresh, const char* kind) {
  if (auto object = std::dynamic_pointer_cast<T>(ShareByName(name, std::move(fresh)))) {
    return OpenHandle(std::move(object), kind);
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

}  // namespace standin
