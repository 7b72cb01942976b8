/*
 * Hands the surfaces of a finished page to the device, each as an image of its own. AddPageImages
 * decides from the stock, the ribbon and the side's panels which surfaces count. Layers pass
 * through AddLayerImage, which locks them and may paint a coverage area first, and everything ends
 * in SurfaceToImageFields, which sends either a colour image or a raster.
 */
#include "gdi/graphics/PageImages.h"

#include "driver/core/base/prtdev.h"
#include "driver/core/base/raster/BitmapImage.h"
#include "foundation/diagnostics/OException.h"
#include "gdi/graphics/CoverageArea.h"
#include "gdi/graphics/SurfaceRaster.h"
#include "gdi/objects/SurfObjRef.h"
#include "gdi/pdev/DriverLayer_Win32.h"

namespace kestrun {
namespace {

void AddColorPage(prtdev& device, const SURFOBJ& surface, RibbonPanel panel) {
  BitmapImage image;
  image.AttachSurface(surface);
  BitmapAttributes& attributes = image.GetAttributes();
  attributes.kind = ImageKind::PageSurface;
  attributes.panel = panel;
  attributes.rotation = device.GetOrientation();
  device.AddColorImage(image);
}

void SurfaceToImageFields(prtdev& device, SURFOBJ& surface, RibbonPanel panel) {
  // Both conditions are needed: a 24-bit surface without colour output goes on as a raster, in
  // which ReadSurfaceRaster keeps only the dark dots.
  if (surface.iBitmapFormat == BMF_24BPP && device.IsColorOutput()) {
    AddColorPage(device, surface, panel);
    return;
  }
  MemoryRaster raster = ReadSurfaceRaster(surface);
  raster.SetRotation(device.GetOrientation());
  raster.SetPanel(panel);
  if (raster.Trim(device.GetStockMetrics().GetPrintableRect())) device.AddImage(raster);
}

// An overlay or inhibitor layer on which nothing was drawn shows its coverage area instead.
void AddLayerImage(DriverLayer_Win32& pdev, SurfaceKind kind, RibbonPanel panel) {
  const HSURF handle = pdev.GetLayerSurface(kind);
  if (!handle) return;
  // A one-bit raster looks straight into the surface's memory, so the layer has to stay locked
  // until SurfaceToImageFields is done.
  const SurfObjRef layer(handle);
  if (!layer) throw OException(ERROR_INVALID_HANDLE, "A layer of the card could not be locked.");

  prtdev& device = pdev.GetDevice();
  const bool coats = panel == RibbonPanel::Overlay || panel == RibbonPanel::Inhibitor;
  // The order of the tests matters, because ApplyCoverageArea paints over the layer and must not
  // run on one that was drawn on. If it answers false, the layer adds no image.
  if (!coats || device.SideUsesSurfaceKind(kind) ||
      ApplyCoverageArea(*layer.Get(), device, panel)) {
    SurfaceToImageFields(device, *layer.Get(), panel);
  }
}

}  // namespace

void AddPageImages(DriverLayer_Win32& pdev, SURFOBJ& main_surface) {
  prtdev& device = pdev.GetDevice();
  const bool card = device.IsCardStock();
  // Anything but a card always prints its main surface. A card does so only if one of these holds;
  // otherwise just its layers count.
  if (!card || device.SideHasColorPanels() || device.SideIsKdO() || device.IsMonochromeRibbon()) {
    SurfaceToImageFields(device, main_surface, RibbonPanel::Ink);
  }
  if (!card) return;
  if (device.SideHasBlackPanel()) AddLayerImage(pdev, SurfaceKind::Black, RibbonPanel::Ink);
  if (device.SideHasOverlayPanel()) AddLayerImage(pdev, SurfaceKind::Overlay, RibbonPanel::Overlay);
  if (device.SideHasInhibitorPanel()) {
    AddLayerImage(pdev, SurfaceKind::Inhibitor, RibbonPanel::Inhibitor);
  }
  // Unlike overlay and inhibitor, UV has no coverage area to fall back on, so an unused layer is
  // skipped.
  if (device.SideHasUVPanel() && device.SideUsesSurfaceKind(SurfaceKind::UV)) {
    AddLayerImage(pdev, SurfaceKind::UV, RibbonPanel::UV);
  }
}

}  // namespace kestrun
