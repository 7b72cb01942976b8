// What the driver exports, and the table through which GDI finds the rest.
#include <array>

#include "driver/core/dpl/model/ModelFactory.h"
#include "fonts/metrics/FontListMemo.h"
#include "foundation/containers/Bytes.h"
#include "foundation/diagnostics/OExceptionHandler.h"
#include "foundation/resources/OResourceCache.h"
#include "foundation/system/ORegistry.h"
#include "foundation/system/SystemInfo.h"
#include "gdi/entry/EntryGuard.h"
#include "model/PrinterModelDataStorage.h"
#include "platform/Ddi.h"
#include "platform/Runtime.h"
#include "settings/printer/PrinterInfoCache.h"

namespace kestrun {
namespace {

template <typename Function>
DRVFN Entry(ULONG index, Function* function) {
  // The table holds functions of many signatures under one pointer type. The step through void
  // (*)() is the form that compilers accept without a warning about mismatched function types. The
  // cast also ends type checking, so each index must be paired with the function whose signature
  // GDI expects for it.
  return {index, reinterpret_cast<PFN>(reinterpret_cast<void (*)()>(function))};
}

std::span<DRVFN> GetEntryTable() {
  // GDI gets a pointer to this table and uses it after DrvEnableDriver has returned, so the table
  // must be static.
  static std::array table{
      Entry(INDEX_DrvEnablePDEV, DrvEnablePDEV),
      Entry(INDEX_DrvCompletePDEV, DrvCompletePDEV),
      Entry(INDEX_DrvDisablePDEV, DrvDisablePDEV),
      Entry(INDEX_DrvEnableSurface, DrvEnableSurface),
      Entry(INDEX_DrvDisableSurface, DrvDisableSurface),
      Entry(INDEX_DrvResetPDEV, DrvResetPDEV),
      Entry(INDEX_DrvDisableDriver, DrvDisableDriver),
      Entry(INDEX_DrvDitherColor, DrvDitherColor),
      Entry(INDEX_DrvStrokePath, DrvStrokePath),
      Entry(INDEX_DrvFillPath, DrvFillPath),
      Entry(INDEX_DrvStrokeAndFillPath, DrvStrokeAndFillPath),
      Entry(INDEX_DrvBitBlt, DrvBitBlt),
      Entry(INDEX_DrvCopyBits, DrvCopyBits),
      Entry(INDEX_DrvStretchBlt, DrvStretchBlt),
      Entry(INDEX_DrvTextOut, DrvTextOut),
      Entry(INDEX_DrvEscape, DrvEscape),
      Entry(INDEX_DrvQueryFont, DrvQueryFont),
      Entry(INDEX_DrvQueryFontTree, DrvQueryFontTree),
      Entry(INDEX_DrvQueryFontData, DrvQueryFontData),
      Entry(INDEX_DrvLineTo, DrvLineTo),
      Entry(INDEX_DrvSendPage, DrvSendPage),
      Entry(INDEX_DrvStartPage, DrvStartPage),
      Entry(INDEX_DrvEndDoc, DrvEndDoc),
      Entry(INDEX_DrvStartDoc, DrvStartDoc),
      Entry(INDEX_DrvGetGlyphMode, DrvGetGlyphMode),
      Entry(INDEX_DrvQueryAdvanceWidths, DrvQueryAdvanceWidths),
  };
  return table;
}

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

// False when memory runs out; the loader then detaches the driver again.
bool AttachProcess(HINSTANCE instance) {
  SetModuleInstance(instance);
  // The first argument of Run is the answer for work that fails, here false, which DllInitialize
  // passes on to the loader.
  return OExceptionHandler("DllInitialize").Run(false, [] {
    RegisterDplModel();
    return true;
  });
}

// Nothing may leave the loader's call. Should memory run out, what is left undone lasts only as
// long as the process.
void DetachProcess() {
  OExceptionHandler("DllInitialize").Run(false, [] {
    // GDI may have called this already, so everything that DrvDisableDriver does has to bear being
    // done twice.
    DrvDisableDriver();
    UnregisterDplModel();
    return true;
  });
}

}  // namespace

// The runtime hears of an attach first and of a detach last, as the driver's own work needs it.
extern "C" BOOL DllInitialize(HINSTANCE instance, DWORD reason, void* reserved) {
  // If the runtime refuses the attach, the driver's own part is not started. This is the one
  // reason whose answer the loader heeds; FALSE makes the load fail.
  if (reason == DLL_PROCESS_ATTACH)
    return NotifyRuntime(instance, reason, reserved) && AttachProcess(instance);
  // The loader makes this call on the ending thread itself, and the cache is dropped before the
  // runtime hears of that thread's end.
  if (reason == DLL_THREAD_DETACH) PrinterInfoCache::DeleteInstance();
  if (reason == DLL_PROCESS_DETACH) DetachProcess();
  NotifyRuntime(instance, reason, reserved);
  return TRUE;
}

extern "C" BOOL DrvEnableDriver(ULONG engine_version, ULONG size, DRVENABLEDATA* data) {
  // The size is checked before anything is written, since a smaller structure would be overrun. An
  // engine older than the NT 4 interface is turned away.
  if (engine_version < DDI_DRIVER_VERSION_NT4 || size < sizeof *data || !data)
    return Fail(ERROR_BAD_DRIVER_LEVEL);
  return OExceptionHandler(__func__).Run(FALSE, [&] {
    // What is created here lasts until DrvDisableDriver, so the two functions have to be kept in
    // step.
    CreateResourceCache();
    PrinterModelDataStorage::CreateInstance();
    const std::span<DRVFN> table = GetEntryTable();
    *data = {DDI_DRIVER_VERSION_NT5, static_cast<ULONG>(table.size()), table.data()};
    return TRUE;
  });
}

// Called by GDI when it lets go of the driver, and by DetachProcess. Besides undoing
// DrvEnableDriver it empties the memos that fill up while the driver works, so that a later
// enabling starts afresh.
extern "C" void DrvDisableDriver() {
  DestroyResourceCache();
  PrinterModelDataStorage::DestroyInstance();
  FontListMemo::Clear();
  ORegistry::ForgetResolvedPaths();
}

extern "C" BOOL DrvQueryDriverInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) {
  constexpr uint32_t kRunsInUserMode = 1;
  if (mode != DRVQUERY_USERMODE) return Fail(ERROR_INVALID_PARAMETER);
  // The size is reported before the store is tried, so a caller whose buffer is too small still
  // learns how much it needs.
  if (needed) *needed = sizeof kRunsInUserMode;
  if (!StoreBytes(AsBuffer(buffer, size), 0, BytesOf(kRunsInUserMode)))
    return Fail(ERROR_INSUFFICIENT_BUFFER);
  return TRUE;
}

}  // namespace kestrun
