/*
 * Brings up a driver's PDEV and surface, and realises fonts and brushes for them. Enable makes the
 * calls in the order that the driver interface expects, and the destructor releases the surface
 * before the PDEV. Faces are queried once and kept, while realised fonts sit in a small cache. A
 * brush is solid if the palette allows it and otherwise a dither pattern.
 */
#include "standin/gdi/printing/PhysicalDevice.h"

#include <algorithm>
#include <cstring>

#include "standin/gdi/fonts/ScreenFont.h"
#include "standin/gdi/printing/DeviceFont.h"

namespace standin {
namespace {

constexpr size_t kFontsKept = 64;
constexpr LONG kHalftoneCell = 8;

// Each pixel's colour depends on its place in the cell, so the tile as a whole approximates a
// colour that the palette lacks.
Bitmap HalftonePattern(const Palette& palette, COLORREF color, ULONG format) {
  Bitmap pattern({kHalftoneCell, kHalftoneCell}, format);
  for (LONG y = 0; y < kHalftoneCell; ++y) {
    for (LONG x = 0; x < kHalftoneCell; ++x)
      SetPixelAt(pattern, x, y, palette.Halftone(color, x, y));
  }
  return pattern;
}

}  // namespace

std::unique_ptr<PhysicalDevice> PhysicalDevice::Enable(const DriverModule::EntryPoints& driver,
                                                       HANDLE printer, std::u16string name,
                                                       const DEVMODEW* devmode) {
  std::unique_ptr<PhysicalDevice> device(new PhysicalDevice(driver));
  HSURF patterns[HS_DDI_MAX] = {};
  device->pdev =
      driver.EnablePDEV(const_cast<DEVMODEW*>(devmode), nullptr, HS_DDI_MAX, patterns,
                        sizeof(GDIINFO), reinterpret_cast<ULONG*>(&device->gdi_info_),
                        sizeof(DEVINFO), &device->dev_info_, device.get(), name.data(), printer);
  // palette() dereferences hpalDefault, so a PDEV without one is refused. On each early return the
  // destructor releases just what has been obtained.
  if (!device->pdev || !device->dev_info_.hpalDefault) return nullptr;
  driver.CompletePDEV(device->pdev, device.get());
  device->surface_ = driver.EnableSurface(device->pdev);
  // The driver must have tied the surface to this very device.
  if (!device->surface_ || device->surface()->hdev != device.get()) return nullptr;
  const GDIINFO& info = device->gdi_info_;
  // A denominator of 6 with a step of 2 gives 3. The two lower bounds prevent a division by zero
  // and a result of 0.
  device->surface_->style_step = std::max(info.denStyleStep / std::max(info.xStyleStep, 1), 1);
  return device;
}

PhysicalDevice::~PhysicalDevice() {
  if (surface_) driver_.DisableSurface(pdev);
  if (pdev) driver_.DisablePDEV(pdev);
}

const std::vector<IFIMETRICS*>& PhysicalDevice::DeviceFaces() {
  while (faces_.size() < dev_info_.cFonts) {
    ULONG_PTR id = 0;
    // A null answer is stored too. It keeps the index equal to the face number less one, and the
    // driver is not asked again.
    faces_.push_back(driver_.QueryFont(pdev, 0, static_cast<ULONG>(faces_.size() + 1), &id));
  }
  return faces_;
}

std::shared_ptr<Font> PhysicalDevice::RealizeFont(const LOGFONTW& request) {
  for (const RealizedFont& known : fonts_) {
    // Compares all bytes of the request, even those after the end of the face name, so equal names
    // with different remains get separate entries.
    if (std::memcmp(&known.request, &request, sizeof request) == 0) return known.font;
  }
  std::shared_ptr<Font> font;
  if (const ULONG face = DeviceFont::Match(DeviceFaces(), request); face != 0) {
    // DeviceFaces has just filled faces_. If the driver then fails to realise the face, the result
    // is null: the screen font serves only when no face matches.
    font = DeviceFont::Realize(driver_, pdev, face, faces_[face - 1], request);
  } else {
    font = ScreenFont::Realize(request);
  }
  // A failure is not cached, so the next request tries again.
  if (!font) return nullptr;
  font->sizLogResPpi = {static_cast<LONG>(gdi_info_.ulLogPixelsX),
                        static_cast<LONG>(gdi_info_.ulLogPixelsY)};
  // The entry added first goes, however recently it was used. Holders of the shared pointer keep
  // the evicted font alive.
  if (fonts_.size() == kFontsKept) fonts_.erase(fonts_.begin());
  fonts_.push_back({request, font});
  return font;
}

Brush PhysicalDevice::RealizeBrush(COLORREF color) const {
  if (palette().Holds(color)) return Brush(palette().Nearest(color));
  if (dev_info_.cxDither != 0 && dev_info_.cyDither != 0) {
    Bitmap pattern({dev_info_.cxDither, dev_info_.cyDither}, dev_info_.iDitherFormat);
    // An answer other than these two, such as DCR_HALFTONE, leaves the switch and falls through to
    // the engine's pattern.
    switch (driver_.DitherColor(pdev, DM_DEFAULT, color, static_cast<ULONG*>(pattern.pvBits))) {
      case DCR_DRIVER: return Brush(std::move(pattern));
      case DCR_SOLID: return Brush(palette().Nearest(color));
    }
  }
  return Brush(HalftonePattern(palette(), color, surface()->iBitmapFormat));
}

}  // namespace standin
