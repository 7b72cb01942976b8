#pragma once

#include <memory>
#include <string>
#include <vector>

#include "standin/gdi/engine/Brush.h"
#include "standin/gdi/engine/Palette.h"
#include "standin/gdi/engine/Surface.h"
#include "standin/gdi/fonts/Font.h"
#include "standin/gdi/printing/DriverModule.h"

namespace standin {

// An enabled PDEV with its surface, and the brushes and fonts that are realised for it.
class PhysicalDevice : public EngineDeviceObject {
 public:
  // Null when the driver refuses. The DEVMODE may be null.
  static std::unique_ptr<PhysicalDevice> Enable(const DriverModule::EntryPoints& driver,
                                                HANDLE printer, std::u16string name,
                                                const DEVMODEW* devmode);
  PhysicalDevice(const PhysicalDevice&) = delete;
  PhysicalDevice& operator=(const PhysicalDevice&) = delete;
  ~PhysicalDevice();

  const GDIINFO& gdi_info() const { return gdi_info_; }
  const DEVINFO& dev_info() const { return dev_info_; }
  const Palette& palette() const { return dev_info_.hpalDefault->palette; }
  SURFOBJ* surface() const { return &surface_->surface; }
  bool Hooks(FLONG hook) const { return (surface_->hooks & hook) != 0; }

  // The driver's fonts by their number less one; null where it gave no answer.
  const std::vector<IFIMETRICS*>& DeviceFaces();
  // A device font of that face, or else a screen font; null when it cannot be realised.
  std::shared_ptr<Font> RealizeFont(const LOGFONTW& request);
  // Solid for a colour of the palette, otherwise dithered by the driver or by the engine.
  Brush RealizeBrush(COLORREF color) const;

 private:
  struct RealizedFont {
    LOGFONTW request;
    std::shared_ptr<Font> font;
  };

  explicit PhysicalDevice(const DriverModule::EntryPoints& driver) : driver_(driver) {}

  const DriverModule::EntryPoints& driver_;
  GDIINFO gdi_info_{};
  DEVINFO dev_info_{};
  HSURF surface_ = nullptr;
  std::vector<IFIMETRICS*> faces_;
  std::vector<RealizedFont> fonts_;
};

}  // namespace standin
