#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "driver/core/base/job/SurfaceKinds.h"
#include "driver/core/base/pdev/DriverLayer_Windows.h"
#include "gdi/pdev/PageBitmap.h"
#include "platform/Ddi.h"

namespace kestrun {

class FontMetrics_32;

// The PDEV as GDI knows it, one for each device context: it adds the page surfaces, the palette and
// the table of device fonts. GDI serialises the calls on it. Each section names its file.
class DriverLayer_Win32 final : public DriverLayer_Windows {
 public:
  // ---- Life cycle and device fonts (DriverLayer_Win32.cpp) ----

  DriverLayer_Win32();
  ~DriverLayer_Win32() override;

  static DriverLayer_Win32* FromHandle(DHPDEV handle) {
    return reinterpret_cast<DriverLayer_Win32*>(handle);
  }
  // Null for no surface, and for one that is not a device's.
  static DriverLayer_Win32* FromSurface(const SURFOBJ* surface) {
    return surface ? FromHandle(surface->dhpdev) : nullptr;
  }
  DHPDEV GetHandle() { return reinterpret_cast<DHPDEV>(this); }

  // Gets the model, the job's DEVMODE, the device and its fonts. `requested` may be null. Throws
  // OException when the printer cannot be printed to.
  void Enable(HANDLE printer, WCHAR* device_name, DEVMODEW* requested);
  void SetEngineHandle(HDEV engine) { engine_ = engine; }
  // Hands the running job to the PDEV that replaces this one.
  void TransferJobTo(DriverLayer_Win32& successor);

  uint32_t GetDeviceFontCount() const;
  // Faces count from 1; null for one that is not in the table.
  FontMetrics_32* GetDeviceFont(uint32_t face) const;

  // ---- Capabilities (DriverLayer_Win32_capabilities.cpp) ----

  // Writes as much of a GDIINFO and a DEVINFO as fits, and makes the palette; throws without one.
  void FillDeviceInfo(ByteSpan gdi_info, ByteSpan dev_info);
  COLORADJUSTMENT GetColorAdjustment();

  // ---- Surfaces, documents and pages (DriverLayer_Win32_pages.cpp) ----

  // The main surface; null when it cannot be made.
  HSURF EnableSurface();
  void DisableSurface();
  // The surface of a card's ribbon panel; null for the main kind and for a panel without one.
  HSURF GetLayerSurface(SurfaceKind kind) const;

  // False, and nothing else, while a document runs.
  bool StartDoc(const OString& name);
  void StartPage();
  void SendPage(SURFOBJ& surface);
  void EndDoc();

  // ---- What drawing calls leave for later ones ----

  // The quarter turns of text in a bitmap font, whose transform cannot carry them.
  uint32_t GetTextQuadrant() const { return text_quadrant_; }
  void SetTextQuadrant(uint32_t quadrant) { text_quadrant_ = quadrant % 4; }
  // The number of the clip region that a colour device was last given, if one is in force.
  std::optional<uint32_t> GetSentClip() const { return sent_clip_; }
  void SetSentClip(std::optional<uint32_t> unique) { sent_clip_ = unique; }

 private:
  static constexpr std::array kLayerKinds{SurfaceKind::Black, SurfaceKind::Overlay, SurfaceKind::UV,
                                          SurfaceKind::Inhibitor};

  void BuildDeviceFontTable();
  // The BMF_ format of the main surface.
  uint32_t GetPageFormat() const;
  // That of a card's ribbon panel that gets a surface of its own; 0 for one that does not.
  uint32_t GetLayerFormat(SurfaceKind kind) const;
  // What the page's surfaces take, with the main one in `main_format` and the layers as the job
  // makes them.
  int64_t GetPageSurfaceBytes(OPoint size, uint32_t main_format) const;
  // Before GDI learns of the page: a page whose surfaces would take more than those of the
  // printer's largest label at its own resolution in colour is drawn at the printer's resolution,
  // or refused with OException when even that is too much.
  void BoundPageSurfaces();

  HDEV engine_ = nullptr;
  SurfaceHandle main_surface_;
  std::array<SurfaceHandle, kLayerKinds.size()> layer_surfaces_;
  std::unique_ptr<std::remove_pointer_t<HPALETTE>, ReleaseWith<EngDeletePalette>> palette_;
  // Made whole when the PDEV is enabled, and never moved after: GDI holds pointers into it. The
  // records describe themselves and keep widths as GDI asks, also through a const PDEV.
  mutable std::vector<FontMetrics_32> device_fonts_;
  bool document_started_ = false;
  uint32_t text_quadrant_ = 0;
  std::optional<uint32_t> sent_clip_;
};

}  // namespace kestrun
