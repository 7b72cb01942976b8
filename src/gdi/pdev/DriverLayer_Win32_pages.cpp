// The PDEV's surfaces, and the documents and pages that are drawn on them.
#include <algorithm>

#include "driver/core/base/DeviceBounds.h"
#include "driver/core/base/geometry/StockMetrics.h"
#include "driver/core/base/prtdev.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/diagnostics/OException.h"
#include "gdi/GdiBounds.h"
#include "gdi/graphics/PageImages.h"
#include "gdi/pdev/DriverLayer_Win32.h"

namespace kestrun {
namespace {

// Each page begins by clearing them.
constexpr FLONG kPageBitmapFlags = BMF_TOPDOWN | BMF_NOZEROINIT;
// What a colour page is cut down to when memory is short.
constexpr int32_t kMostColorPixels = 13'000'000;

// The largest label that the printer describes, in dots at its own resolution: its largest stock,
// or its default stock with the default liner where that is larger. The stocks that it offers and
// the sizes that a DEVMODE asks for are cut to these.
OPoint GetLargestLabelSize(const PrinterModel& model) {
  const int64_t width = std::max(int64_t{model.GetMaximumStockWidth().GetMicrometres()},
                                 int64_t{model.GetDefaultStockWidth().GetMicrometres()} +
                                     2 * int64_t{model.GetDefaultLinerWidth().GetMicrometres()});
  const int64_t length = std::max(model.GetMaximumStockHeight().GetMicrometres(),
                                  model.GetDefaultStockHeight().GetMicrometres());
  const auto dots = [](int64_t micrometres, int32_t dots_per_inch) {
    return StockMetrics::MicrometresToDotsRoundedUp(
        micrometres, std::min<int32_t>(dots_per_inch, kMostDevmodeDotsPerInch));
  };
  return {dots(width, model.GetResolutionX()), dots(length, model.GetResolutionY())};
}

// White is all bits set, except among spot colours, where it is index 0.
constexpr uint8_t kWhiteBits = 0xFF;
constexpr uint8_t kWhiteSpotColors = 0x00;

FLONG GetHookFlags(const prtdev& device) {
  FLONG hooks = HOOK_BITBLT | HOOK_STRETCHBLT | HOOK_TEXTOUT | HOOK_FILLPATH | HOOK_COPYBITS;
  if (device.GetPrivateDevmode().HasFlag(PrivateFlag::ShapesAsFields) ||
      device.IsColorWithoutFlag16()) {
    hooks |= HOOK_STROKEPATH | HOOK_STROKEANDFILLPATH | HOOK_LINETO;
  }
  return hooks;
}

}  // namespace

HSURF DriverLayer_Win32::EnableSurface() {
  const prtdev& device = GetDevice();
  OPoint size = device.GetPhysicalPageSize();
  SurfaceHandle page = CreatePageBitmap(size, GetPageFormat(), kPageBitmapFlags);
  if (!page && device.IsColorWithoutFlag16() && size.x > 0) {
    size.y = std::min(size.y, kMostColorPixels / size.x);
    page = CreatePageBitmap(size, GetPageFormat(), kPageBitmapFlags);
  }
  if (!page || !EngAssociateSurface(page.get(), engine_, GetHookFlags(device))) return nullptr;
  main_surface_ = std::move(page);

  for (size_t i = 0; i < kLayerKinds.size(); ++i) {
    if (const uint32_t format = GetLayerFormat(kLayerKinds[i])) {
      layer_surfaces_[i] = CreatePageBitmap(size, format, kPageBitmapFlags);
    }
  }
  return main_surface_.get();
}

uint32_t DriverLayer_Win32::GetLayerFormat(SurfaceKind kind) const {
  const prtdev& device = GetDevice();
  const SurfaceKindMasks& masks = device.GetSurfaceKindMasks();
  if (!(masks.front | masks.back).Has(kind)) return 0;
  return kind == SurfaceKind::UV && device.HasUVPanel24() ? BMF_24BPP : BMF_1BPP;
}

int64_t DriverLayer_Win32::GetPageSurfaceBytes(OPoint size, uint32_t main_format) const {
  int64_t bytes = GetPageBitmapBytes(size, main_format);
  for (const SurfaceKind kind : kLayerKinds) {
    if (const uint32_t format = GetLayerFormat(kind)) bytes += GetPageBitmapBytes(size, format);
  }
  return bytes;
}

void DriverLayer_Win32::BoundPageSurfaces() {
  prtdev& device = GetDevice();
  const PrinterModel& model = GetModel();
  const OPoint largest = GetLargestLabelSize(model);
  const int64_t most = std::max(GetPageSurfaceBytes(largest, kPageBoundFormat),
                                GetPageSurfaceBytes({largest.y, largest.x}, kPageBoundFormat));
  if (GetPageSurfaceBytes(device.GetPhysicalPageSize(), GetPageFormat()) <= most) return;

  if (device.GetResolutionX() != model.GetResolutionX() ||
      device.GetResolutionY() != model.GetResolutionY()) {
    ReportDamagedData(
        "The page at the DEVMODE's resolution takes more memory than the printer's largest "
        "label in colour; the printer's resolution is used.");
    device.UsePrinterResolution();
    if (GetPageSurfaceBytes(device.GetPhysicalPageSize(), GetPageFormat()) <= most) return;
  }
  throw OException::Refusal(ERROR_INVALID_DATA,
                            "The paper size is larger than the printer's largest label.");
}

void DriverLayer_Win32::DisableSurface() {
  main_surface_.reset();
  layer_surfaces_ = {};
}

HSURF DriverLayer_Win32::GetLayerSurface(SurfaceKind kind) const {
  const auto* found = std::ranges::find(kLayerKinds, kind);
  return found == kLayerKinds.end() ? nullptr : layer_surfaces_[found - kLayerKinds.begin()].get();
}

bool DriverLayer_Win32::StartDoc(const OString& name) {
  if (document_started_) return false;
  GetDevice().StartDoc();
  GetDevice().SetDocumentName(name);
  // GDI never ends a document whose start has failed.
  GetDevice().CheckOutput();
  text_quadrant_ = 0;
  document_started_ = true;
  return true;
}

void DriverLayer_Win32::StartPage() {
  GetDevice().ResetSurfaceKinds();
  bool cleared =
      FillSurface(main_surface_.get(), GetPageFormat() == BMF_4BPP ? kWhiteSpotColors : kWhiteBits);
  for (const SurfaceHandle& layer : layer_surfaces_) {
    if (layer) cleared &= FillSurface(layer.get(), kWhiteBits);
  }
  // The page would be printed over the one before, or over whatever lay in memory.
  if (!cleared) throw OException(ERROR_INTERNAL_ERROR, "The page could not be cleared.");
}

void DriverLayer_Win32::SendPage(SURFOBJ& surface) {
  prtdev& device = GetDevice();
  if (device.GetProgress().stop_after_first_page) {
    device.DropPage();
    return;
  }
  try {
    device.EndPage();
    AddPageImages(*this, surface);
    device.SendPage();
  } catch (...) {
    // What was drawn on a page that has failed must not come out on the next one.
    device.DropPage();
    throw;
  }
  device.GetStream().Flush();
  if (device.IsQuantityUnlimited()) device.StopAfterFirstPage();
}

void DriverLayer_Win32::EndDoc() {
  // The document is over even when ending it fails, or no other could be started.
  document_started_ = false;
  GetDevice().EndDoc();
}

}  // namespace kestrun
