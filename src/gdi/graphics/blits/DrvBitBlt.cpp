// Fills, and copies with a raster operation. These are never dithered.
#include "gdi/entry/EntryGuard.h"
#include "gdi/graphics/blits/BlitCall.h"
#include "gdi/graphics/blits/ColorBlits.h"
#include "gdi/paths/SolidShapes.h"
#include "gdi/pdev/PageSurfaceLock.h"

namespace kestrun {
namespace {

// An empty inner rectangle counts as not contained. With a page from 0 to 100 and a target from 90
// to 110, the intersection is 90 to 100, which differs from the target and gives false.
bool RectContainsRect(const ORect& outer, const ORect& inner) {
  return inner.HasArea() && IntersectRectangles(outer, inner) == inner;
}

// Operations not listed count as not black. A source copy qualifies by the one-bit depth of its
// source alone, a pattern copy by what DrawsBlack finds in the brush.
bool DrawsOnlyBlack(const prtdev& device, const BitBltCall& call) {
  switch (call.GetRop3()) {
    case Rop3::Blackness: return true;
    case Rop3::SourceCopy: return call.HasOneBitSource();
    case Rop3::PatternCopy: return DrawsBlack(device, call.brush, R2_COPYPEN);
    default: return false;
  }
}

bool BlitOnCard(const DriverLayer_Win32& pdev, const BitBltCall& call) {
  PageSurfaceLock page(pdev, call.target.Get());
  // The lock has to be told that the default kind will do before GetSurface is asked for the
  // surface to draw on.
  if (DrawsOnlyBlack(pdev.GetDevice(), call)) page.AllowDefaultKind();
  return call.DrawWithEngine(page.GetSurface());
}

// False leaves the blit to the page bitmap.
bool AddAsField(prtdev& device, const BitBltCall& call) {
  if (!call.target_rect.HasArea() || (call.source && !call.HasOneBitSource())) return false;
  // The whole rop4 is compared, so a masked blit whose two operations differ does not match.
  if (call.rop4 == ToRop4(Rop3::Blackness))
    return AddClippedRectangle(device, call.target_rect, call.clip, ColorPalette::kBlack);
  return call.rop4 == ToRop4(Rop3::PatternCopy) && call.brush.IsSolid() &&
         AddClippedRectangle(device, call.target_rect, call.clip,
                             device.TranslateColor(call.brush.GetSolidColor()));
}

// The bits of a spot colour are inks, so 0 is white and operations that count on black being 0 must
// be put another way.
void AdaptToSpotColors(const prtdev& device, BitBltCall& call) {
  const bool whiteness = call.rop4 == ToRop4(Rop3::Whiteness);
  // With inks 8 on the page and 4 in the source, AND would give 0, which is white. SourcePaint
  // gives 12 and keeps both inks.
  if (call.rop4 == ToRop4(Rop3::SourceAnd) && call.target.GetFormat() == BMF_4BPP) {
    call.rop4 = ToRop4(call.HasOneBitSource() ? Rop3::DestinationAndNotSource : Rop3::SourcePaint);
  } else if (whiteness || call.rop4 == ToRop4(Rop3::Blackness)) {
    // Blackness would clear the ink bits and Whiteness would set them, the reverse of what is
    // wanted, so both become a copy of a brush in the nearest palette colour.
    call.brush.Allocate(
        device.FindNearestPaletteColor(whiteness ? ColorPalette::kWhite : ColorPalette::kBlack));
    call.rop4 = ToRop4(Rop3::PatternCopy);
  }
}

bool BlitOnLabel(prtdev& device, BitBltCall& call) {
  // Tried while the operation and brush are still as GDI gave them, since AdaptToSpotColors may
  // rewrite both.
  if (AddAsField(device, call)) return true;

  const ORect page = call.target.GetBounds();
  const ORect on_page = IntersectRectangles(call.target_rect, page);
  // A blit that misses the page has nothing to draw and counts as done.
  if (!on_page.HasArea()) return true;
  // A target that sticks out of the page gets its visible part as the clip. A clip that is not
  // trivial stays as it is.
  if (!RectContainsRect(page, call.target_rect) && call.clip.IsTrivial())
    call.clip.CreateRect(on_page);
  if (call.target.GetFormat() != BMF_1BPP) AdaptToSpotColors(device, call);
  return call.DrawWithEngine(call.target.Get());
}

}  // namespace

extern "C" BOOL DrvBitBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                          XLATEOBJ* xlate, RECTL* target_rect, POINTL* source_point,
                          POINTL* mask_point, BRUSHOBJ* brush, POINTL* brush_origin, ROP4 rop4) {
  return RunEntry(__func__, target, FALSE, [&](DriverLayer_Win32& pdev) {
    prtdev& device = pdev.GetDevice();
    if (device.GetEscapeDrawingFlag()) return true;

    BitBltCall call{{SurfObjRef(target), SurfObjRef(source), SurfObjRef(mask), ClipObjRef(clip),
                     XlateObjRef(xlate), ORect(target_rect), mask_point},
                    source_point,
                    BrushObjRef(brush),
                    brush_origin,
                    rop4};
    // Card stock is tested before colour, so a card device takes this path whatever its output.
    // The call is not const because BlitOnLabel may change its clip, brush and operation.
    if (device.IsCardStock()) return BlitOnCard(pdev, call);
    if (!device.IsColorOutput()) return BlitOnLabel(device, call);
    return device.IsColorWithFlag8() ? BlitToColorDevice(pdev, call) : call.DrawWithEngine(target);
  });
}

}  // namespace kestrun
