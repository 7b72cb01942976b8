// Owners of the handles that Windows hands out.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/Kernel.h"
#include "platform/Registry.h"

namespace kestrun {

template <auto Release>
struct ReleaseWith {
  void operator()(auto* handle) const { Release(handle); }
};

using KernelHandle = std::unique_ptr<void, ReleaseWith<CloseHandle>>;
using LocalMemory = std::unique_ptr<void, ReleaseWith<LocalFree>>;
using LibraryHandle = std::unique_ptr<std::remove_pointer_t<HMODULE>, ReleaseWith<FreeLibrary>>;
using RegistryKey = std::unique_ptr<std::remove_pointer_t<HKEY>, ReleaseWith<RegCloseKey>>;

// Takes the answer of CreateFileW, which tells of failure by a value other than null.
inline KernelHandle AdoptFileHandle(HANDLE file) {
  return KernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// The function that `library` exports under `name`, or null.
template <typename Function>
Function* FindExport(const LibraryHandle& library, const char* name) {
  if (!library) return nullptr;
  const auto untyped = reinterpret_cast<void (*)()>(GetProcAddress(library.get(), name));
  return reinterpret_cast<Function*>(untyped);
}

}  // namespace kestrun
