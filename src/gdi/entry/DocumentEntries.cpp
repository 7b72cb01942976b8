// The entry points that frame documents and pages.
#include "gdi/entry/EntryGuard.h"

namespace kestrun {
namespace {

void TraceCall(OEventLog& log, const char* name, const SURFOBJ* surface) {
  if (!log.IsEnabled(LogLevel::DetailInfoA)) return;
  const auto address = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(surface));
  log.WriteTrace("Thread:" + OString::FromHexDword(GetCurrentThreadId()) +
                     " pso:" + OString::FromHexDword(address) + " Func: " + name,
                 0, LogLevel::DetailInfoA);
}

template <typename Work>
BOOL RunTracedEntry(const char* name, const SURFOBJ* surface, Work&& work) {
  return RunEntry(name, surface, FALSE, [&](DriverLayer_Win32& pdev) {
    TraceCall(*pdev.GetEventLog(), name, surface);
    return work(pdev);
  });
}

}  // namespace

extern "C" BOOL DrvStartDoc(SURFOBJ* surface, WCHAR* document_name, DWORD /*job_id*/) {
  return RunTracedEntry(__func__, surface, [&](DriverLayer_Win32& pdev) {
    return pdev.StartDoc(document_name ? OString(document_name) : OString());
  });
}

extern "C" BOOL DrvStartPage(SURFOBJ* surface) {
  return RunTracedEntry(__func__, surface, [](DriverLayer_Win32& pdev) {
    pdev.StartPage();
    return TRUE;
  });
}

extern "C" BOOL DrvSendPage(SURFOBJ* surface) {
  return RunTracedEntry(__func__, surface, [&](DriverLayer_Win32& pdev) {
    pdev.SendPage(*surface);
    return TRUE;
  });
}

// An aborted document is ended like any other, so that the printer is not left in mid-job.
extern "C" BOOL DrvEndDoc(SURFOBJ* surface, FLONG /*flags*/) {
  return RunTracedEntry(__func__, surface, [](DriverLayer_Win32& pdev) {
    pdev.EndDoc();
    return TRUE;
  });
}

}  // namespace kestrun
