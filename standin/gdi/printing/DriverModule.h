#pragma once

#include <memory>
#include <string>

#include "platform/Ddi.h"

namespace standin {

// A printer driver as GDI holds it: loaded and enabled for as long as this object lives. All
// threads share it. The constructors throw std::runtime_error for a driver that cannot be used.
class DriverModule {
 public:
  struct Exports {
    decltype(&DllInitialize) initialize;
    decltype(&DrvQueryDriverInfo) query_driver_info;
    decltype(&DrvEnableDriver) enable_driver;
  };

  // The driver's table. Only the drawing calls, which are reached through hook flags, may be null.
  struct EntryPoints {
    decltype(&DrvDisableDriver) DisableDriver;
    decltype(&DrvEnablePDEV) EnablePDEV;
    decltype(&DrvCompletePDEV) CompletePDEV;
    decltype(&DrvResetPDEV) ResetPDEV;
    decltype(&DrvDisablePDEV) DisablePDEV;
    decltype(&DrvEnableSurface) EnableSurface;
    decltype(&DrvDisableSurface) DisableSurface;
    decltype(&DrvStartDoc) StartDoc;
    decltype(&DrvStartPage) StartPage;
    decltype(&DrvSendPage) SendPage;
    decltype(&DrvEndDoc) EndDoc;
    decltype(&DrvEscape) Escape;
    decltype(&DrvDitherColor) DitherColor;
    decltype(&DrvQueryFont) QueryFont;
    decltype(&DrvQueryFontTree) QueryFontTree;
    decltype(&DrvQueryFontData) QueryFontData;
    decltype(&DrvQueryAdvanceWidths) QueryAdvanceWidths;
    decltype(&DrvBitBlt) BitBlt;
    decltype(&DrvCopyBits) CopyBits;
    decltype(&DrvStretchBlt) StretchBlt;
    decltype(&DrvLineTo) LineTo;
    decltype(&DrvStrokePath) StrokePath;
    decltype(&DrvFillPath) FillPath;
    decltype(&DrvStrokeAndFillPath) StrokeAndFillPath;
    decltype(&DrvTextOut) TextOut;
  };

  // Loads a shared library by its path on the host.
  explicit DriverModule(const std::string& library_path);
  // Takes a driver that is linked in: {DllInitialize, DrvQueryDriverInfo, DrvEnableDriver}.
  explicit DriverModule(const Exports& exports);
  DriverModule(const DriverModule&) = delete;
  DriverModule& operator=(const DriverModule&) = delete;
  ~DriverModule();

  const EntryPoints& entries() const { return entries_; }

  // Linux does not tell a library that a thread ends, so each thread that printed calls this last.
  void DetachThread() const { Notify(DLL_THREAD_DETACH); }

 private:
  struct Unload {
    void operator()(void* library) const;
  };

  void Start();
  void Enable();
  bool Notify(DWORD reason) const;

  std::unique_ptr<void, Unload> library_;
  Exports exports_{};
  EntryPoints entries_{};
};

}  // namespace standin
