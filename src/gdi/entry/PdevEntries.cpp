// The entry points that make, replace and delete a PDEV and its surfaces.
#include <algorithm>
#include <memory>

#include "gdi/entry/EntryGuard.h"

namespace kestrun {

extern "C" DHPDEV DrvEnablePDEV(DEVMODEW* devmode, WCHAR* /*address*/, ULONG pattern_count,
                                HSURF* patterns, ULONG gdi_info_size, ULONG* gdi_info,
                                ULONG dev_info_size, DEVINFO* dev_info, HDEV engine,
                                WCHAR* device_name, HANDLE printer) {
  // RunEntry cannot serve here, since it starts from a handle and there is none yet.
  OExceptionHandler guard(__func__);
  return guard.Run(DHPDEV{}, [&] {
    auto pdev = std::make_unique<DriverLayer_Win32>();
    guard.SetEventLog(pdev->GetEventLog());
    pdev->Enable(printer, device_name, devmode);
    pdev->SetEngineHandle(engine);
    pdev->FillDeviceInfo(AsBuffer(gdi_info, gdi_info_size), AsBuffer(dev_info, dev_info_size));
    // The engine is to use its own hatch patterns.
    if (patterns) std::fill_n(patterns, pattern_count, nullptr);
    // The unique_ptr owns the PDEV up to this line, so anything thrown earlier deletes it and GDI
    // gets a null handle. From here on GDI holds it, until DrvDisablePDEV takes it back.
    return pdev.release()->GetHandle();
  });
}

// Replaces the engine handle that DrvEnablePDEV stored with the one passed here.
extern "C" void DrvCompletePDEV(DHPDEV handle, HDEV engine) {
  RunEntry(__func__, handle, [&](DriverLayer_Win32& pdev) { pdev.SetEngineHandle(engine); });
}

extern "C" BOOL DrvResetPDEV(DHPDEV old_handle, DHPDEV new_handle) {
  // The old PDEV is the guarded one: failures go to its log, and its output is checked after the
  // transfer. A null new handle throws in RequirePdev, which makes the answer FALSE.
  return RunEntry(__func__, old_handle, FALSE, [&](DriverLayer_Win32& pdev) {
    pdev.TransferJobTo(RequirePdev(new_handle));
    return TRUE;
  });
}

extern "C" void DrvDisablePDEV(DHPDEV handle) {
  OExceptionHandler guard(__func__);
  guard.Run([&] {
    // Takes ownership back, so the PDEV is deleted when the lambda ends, even if the flush or the
    // check throws.
    const std::unique_ptr<DriverLayer_Win32> pdev(&RequirePdev(handle));
    guard.SetEventLog(pdev->GetEventLog());
    // The stream would flush itself, but nobody would hear of a failure.
    pdev->GetDevice().GetStream().Flush();
    pdev->GetDevice().CheckOutput();
  });
}

extern "C" HSURF DrvEnableSurface(DHPDEV handle) {
  return RunEntry(__func__, handle, HSURF{},
                  [](DriverLayer_Win32& pdev) { return pdev.EnableSurface(); });
}

extern "C" void DrvDisableSurface(DHPDEV handle) {
  RunEntry(__func__, handle, [](DriverLayer_Win32& pdev) { pdev.DisableSurface(); });
}

}  // namespace kestrun
