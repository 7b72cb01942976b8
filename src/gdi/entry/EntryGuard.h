// The frame of an entry point. platform/Ddi.h declares them all; one is defined like this:
//
//   extern "C" BOOL DrvStartPage(SURFOBJ* surface) {
//     return RunEntry(__func__, surface, FALSE, [&](DriverLayer_Win32& pdev) { ... });
//   }
#pragma once

#include "driver/core/base/prtdev.h"
#include "foundation/diagnostics/OExceptionHandler.h"
#include "gdi/pdev/DriverLayer_Win32.h"
#include "settings/printer/PrinterEventLog.h"

namespace kestrun {

// A buffer that GDI passes. Without one the span's data is null, whatever size is claimed.
inline ByteSpan AsBuffer(void* data, ULONG size) {
  return {static_cast<uint8_t*>(data), data ? size : 0};
}

inline DriverLayer_Win32& RequirePdev(DHPDEV handle) {
  if (!handle) throw OException(ERROR_INVALID_PARAMETER);
  return *DriverLayer_Win32::FromHandle(handle);
}

// Answers what `work` makes of the PDEV. When it throws or faults, or the spooler has refused its
// output, the printer's event log and the thread's last error say why and the answer is `failure`.
// Nothing is thrown out of one (clang-tidy misses that the guard catches it all).
template <typename Result, typename Work>
// NOLINTNEXTLINE(bugprone-exception-escape)
Result RunEntry(const char* name, DHPDEV handle, Result failure, Work&& work) noexcept {
  OExceptionHandler guard(name);
  return guard.Run(failure, [&] {
    DriverLayer_Win32& pdev = RequirePdev(handle);
    guard.SetEventLog(pdev.GetEventLog());
    const Result result = work(pdev);
    pdev.GetDevice().CheckOutput();
    return result;
  });
}

template <typename Result, typename Work>
// NOLINTNEXTLINE(bugprone-exception-escape)
Result RunEntry(const char* name, const SURFOBJ* surface, Result failure, Work&& work) noexcept {
  return RunEntry(name, surface ? surface->dhpdev : nullptr, failure, work);
}

// For an entry point without a result.
template <typename Work>
// NOLINTNEXTLINE(bugprone-exception-escape)
void RunEntry(const char* name, DHPDEV handle, Work&& work) noexcept {
  RunEntry(name, handle, false, [&](DriverLayer_Win32& pdev) {
    work(pdev);
    return true;
  });
}

}  // namespace kestrun
