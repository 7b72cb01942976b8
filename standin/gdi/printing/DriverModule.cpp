/*
 * Loads a printer driver, checks that it runs in user mode and collects its entry points into a
 * table. Both constructors fill exports_ and then go through Start, which announces the process
 * attach and enables the driver. The destructor undoes this in reverse: it disables the driver,
 * announces the detaches, and only then is the library closed. A failure on the way in throws,
 * after whatever was begun has been undone.
 */
#include "standin/gdi/printing/DriverModule.h"

#include <dlfcn.h>

#include <span>
#include <stdexcept>

namespace standin {
namespace {

template <typename Function>
void FindExport(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) throw std::runtime_error(std::string("the driver does not export ") + name);
}

struct Table {
  // A view of the driver's own array, read only while ReadTable runs.
  std::span<const DRVFN> entries;

  // Leaves the target untouched when the index is absent, and takes the last entry when an index
  // occurs twice.
  template <typename Function>
  void Find(ULONG index, Function& function) const {
    for (const DRVFN& entry : entries) {
      if (entry.iFunc != index) continue;
      function = reinterpret_cast<Function>(reinterpret_cast<void*>(entry.pfn));
    }
  }

  // Detects absence by a null target, so the target must be null beforehand; entries_ is
  // value-initialised for this.
  template <typename Function>
  void Require(ULONG index, Function& function) const {
    Find(index, function);
    if (!function) throw std::runtime_error("the driver lacks entry " + std::to_string(index));
  }
};

void ReadTable(const Table& table, DriverModule::EntryPoints& entries) {
  // DisableDriver comes first because Start calls it when a later entry proves to be missing and
  // Require throws.
  table.Require(INDEX_DrvDisableDriver, entries.DisableDriver);
  table.Require(INDEX_DrvEnablePDEV, entries.EnablePDEV);
  table.Require(INDEX_DrvCompletePDEV, entries.CompletePDEV);
  table.Require(INDEX_DrvResetPDEV, entries.ResetPDEV);
  table.Require(INDEX_DrvDisablePDEV, entries.DisablePDEV);
  table.Require(INDEX_DrvEnableSurface, entries.EnableSurface);
  table.Require(INDEX_DrvDisableSurface, entries.DisableSurface);
  table.Require(INDEX_DrvStartDoc, entries.StartDoc);
  table.Require(INDEX_DrvStartPage, entries.StartPage);
  table.Require(INDEX_DrvSendPage, entries.SendPage);
  table.Require(INDEX_DrvEndDoc, entries.EndDoc);
  table.Require(INDEX_DrvEscape, entries.Escape);
  table.Require(INDEX_DrvDitherColor, entries.DitherColor);
  table.Require(INDEX_DrvQueryFont, entries.QueryFont);
  table.Require(INDEX_DrvQueryFontTree, entries.QueryFontTree);
  table.Require(INDEX_DrvQueryFontData, entries.QueryFontData);
  table.Require(INDEX_DrvQueryAdvanceWidths, entries.QueryAdvanceWidths);
  // From here on an entry may be absent and then stays null.
  table.Find(INDEX_DrvBitBlt, entries.BitBlt);
  table.Find(INDEX_DrvCopyBits, entries.CopyBits);
  table.Find(INDEX_DrvStretchBlt, entries.StretchBlt);
  table.Find(INDEX_DrvLineTo, entries.LineTo);
  table.Find(INDEX_DrvStrokePath, entries.StrokePath);
  table.Find(INDEX_DrvFillPath, entries.FillPath);
  table.Find(INDEX_DrvStrokeAndFillPath, entries.StrokeAndFillPath);
  table.Find(INDEX_DrvTextOut, entries.TextOut);
}

}  // namespace

DriverModule::DriverModule(const std::string& library_path)
    : library_(dlopen(library_path.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
  if (!library_) throw std::runtime_error(dlerror());
  FindExport(library_.get(), "DllInitialize", exports_.initialize);
  FindExport(library_.get(), "DrvQueryDriverInfo", exports_.query_driver_info);
  FindExport(library_.get(), "DrvEnableDriver", exports_.enable_driver);
  Start();
}

// library_ stays null here, so nothing is closed at the end.
DriverModule::DriverModule(const Exports& exports) : exports_(exports) { Start(); }

DriverModule::~DriverModule() {
  // The driver's code must still be mapped for these calls. library_ is destroyed after the
  // destructor's body, which makes dlclose the last step.
  entries_.DisableDriver();
  // The thread that unloads the driver is taken to be done with it, too.
  DetachThread();
  Notify(DLL_PROCESS_DETACH);
}

void DriverModule::Unload::operator()(void* library) const { dlclose(library); }

void DriverModule::Start() {
  // As Windows does, a driver that refuses the attach hears of the detach at once.
  if (!Notify(DLL_PROCESS_ATTACH)) {
    Notify(DLL_PROCESS_DETACH);
    throw std::runtime_error("the driver refused to be loaded");
  }
  try {
    Enable();
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the cleanup is
    // repeated here. DisableDriver is null if the failure came before the table was read.
    if (entries_.DisableDriver) entries_.DisableDriver();
    Notify(DLL_PROCESS_DETACH);
    throw;
  }
}

void DriverModule::Enable() {
  DWORD user_mode = 0;
  DWORD needed = 0;
  // Asked before DrvEnableDriver, so that a driver meant for kernel mode is turned away without
  // being enabled.
  if (!exports_.query_driver_info(DRVQUERY_USERMODE, &user_mode, sizeof user_mode, &needed) ||
      user_mode == 0) {
    throw std::runtime_error("the driver does not run in user mode");
  }
  DRVENABLEDATA data{};
  if (!exports_.enable_driver(DDI_DRIVER_VERSION_NT5, sizeof data, &data)) {
    throw std::runtime_error("DrvEnableDriver failed");
  }
  // The table has to be read now, while data is still in scope; entries_ keeps only the function
  // pointers.
  ReadTable({{data.pdrvfn, data.c}}, entries_);
}

// Any value but null will do as the module's handle.
bool DriverModule::Notify(DWORD reason) const {
  const auto instance = reinterpret_cast<HINSTANCE>(const_cast<DriverModule*>(this));
  return exports_.initialize(instance, reason, nullptr);
}

}  // namespace standin
