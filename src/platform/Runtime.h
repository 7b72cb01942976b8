// The C++ runtime inside a library that has an entry point of its own.
#pragma once

#include "platform/Kernel.h"

#ifdef _WIN32
extern "C" BOOL WINAPI DllMainCRTStartup(HANDLE instance, DWORD reason, void* reserved);
#endif

namespace kestrun {

// Passes on what the loader has told the entry point: static objects are constructed at process
// attach and destroyed at process detach. Elsewhere than on Windows the loader sees to that.
inline bool NotifyRuntime([[maybe_unused]] HINSTANCE instance, [[maybe_unused]] DWORD reason,
                          [[maybe_unused]] void* reserved) {
#ifdef _WIN32
  return DllMainCRTStartup(instance, reason, reserved) != FALSE;
#else
  return true;
#endif
}

}  // namespace kestrun
