// Pictures, at their own size and at any other.
#include "gdi/entry/EntryGuard.h"
#include "gdi/graphics/blits/BlitCall.h"
#include "gdi/graphics/blits/BlitDithered.h"
#include "gdi/graphics/blits/ColorBlits.h"
#include "gdi/pdev/PageSurfaceLock.h"

namespace kestrun {
namespace {

// A device without colour output needs dithering whatever the page is. A colour device needs it
// just for a monochrome page that it does not handle itself.
bool NeedsDithering(const prtdev& device, const PageSurfaceLock& page) {
  return !device.IsColorOutput() || (page.IsMonochromeTarget() && !device.HandlesMonochromeBlit());
}

// Works on bounds alone: a clip that is not a plain rectangle is ignored, so true does not promise
// a visible dot. On a page 1000 wide, a target from 1200 to 1400 leaves no area and gives false.
bool ReachesPage(const prtdev& device, const StretchCall& call) {
  const OPoint page = device.GetPhysicalPageSize();
  ORect visible = IntersectRectangles(call.GetOrderedTargetRect(), {0, 0, page.x, page.y});
  if (call.clip.IsRect()) visible = IntersectRectangles(visible, call.clip.GetBounds());
  return visible.HasArea();
}

}  // namespace

extern "C" BOOL DrvCopyBits(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* xlate,
                            RECTL* target_rect, POINTL* source_point) {
  // GDI also comes here to read the page into a bitmap of its own.
  const bool onto_page = DriverLayer_Win32::FromSurface(target) != nullptr;
  const auto copy_onto = [&](SURFOBJ* surface) {
    return EngCopyBits(surface, source, clip, xlate, target_rect, source_point) != FALSE;
  };
  // When the page is being read, the target does not lead to a driver layer, so the source has to.
  return RunEntry(__func__, onto_page ? target : source, FALSE, [&](DriverLayer_Win32& pdev) {
    // Comes before the escape drawing flag is looked at, so the flag does not keep the page from
    // being read.
    if (!onto_page) return copy_onto(target);
    const prtdev& device = pdev.GetDevice();
    if (device.GetEscapeDrawingFlag()) return true;
    if (!source) throw OException(ERROR_INVALID_PARAMETER);

    const ORect to(target_rect);
    // The source rectangle takes its size from the target, which keeps the scale at one to one. A
    // target from 100,50 to 300,150 with a source point of 10,20 reads from 10,20 to 210,120.
    // Without a point, reading starts at 0,0.
    ORect from(0, 0, to.Width(), to.Height());
    if (source_point) from.Offset({source_point->x, source_point->y});
    // GDI passes neither a halftone origin nor a colour adjustment to this entry, so zero and the
    // driver layer's adjustment take their place.
    POINTL halftone_origin{};
    const COLORADJUSTMENT adjustment = pdev.GetColorAdjustment();
    const StretchCall call{{SurfObjRef(target), SurfObjRef(source), SurfObjRef(), ClipObjRef(clip),
                            XlateObjRef(xlate), to},
                           from,
                           adjustment,
                           &halftone_origin};

    PageSurfaceLock page(pdev, target);
    if (NeedsDithering(device, page)) return BlitDithered(pdev.GetDevice(), page, call);
    // The engine draws on the surface held by the page lock, not on the target that GDI passed.
    if (!device.IsColorWithoutFlag16()) return copy_onto(page.GetSurface());
    CopyColorImage(pdev, call);
    return true;
  });
}

extern "C" BOOL DrvStretchBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                              XLATEOBJ* xlate, COLORADJUSTMENT* adjustment, POINTL* halftone_origin,
                              RECTL* target_rect, RECTL* source_rect, POINTL* mask_point,
                              ULONG mode) {
  return RunEntry(__func__, target, FALSE, [&](DriverLayer_Win32& pdev) {
    prtdev& device = pdev.GetDevice();
    if (device.GetEscapeDrawingFlag()) return true;
    if (!source) throw OException(ERROR_INVALID_PARAMETER);

    // The adjustment may be null, and then the driver layer's own applies.
    const COLORADJUSTMENT colors = adjustment ? *adjustment : pdev.GetColorAdjustment();
    // Neither rectangle is cut to the page or the clip: rounding the cut would change the scale.
    const StretchCall call{{SurfObjRef(target), SurfObjRef(source), SurfObjRef(mask),
                            ClipObjRef(clip), XlateObjRef(xlate), ORect(target_rect), mask_point},
                           ORect(source_rect),
                           colors,
                           halftone_origin,
                           mode};

    PageSurfaceLock page(pdev, target);
    if (NeedsDithering(device, page))
      return ReachesPage(device, call) && BlitDithered(device, page, call);
    // Here the engine does the scaling, so it needs the caller's stretch mode as well.
    if (!device.IsColorWithFlag8()) return call.DrawWithEngine(page.GetSurface(), mode);
    // A picture that misses the page adds nothing to the device, and the call still succeeds.
    if (ReachesPage(device, call)) BlitColorImage(pdev, call);
    return true;
  });
}

}  // namespace kestrun
