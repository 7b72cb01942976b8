#include "gdi/text/GraphicsText.h"

#include "driver/core/base/prtdev.h"
#include "driver/core/base/raster/BitmapImage.h"
#include "gdi/paths/DevicePath.h"
#include "gdi/paths/SolidShapes.h"
#include "gdi/pdev/DriverLayer_Win32.h"
#include "gdi/pdev/PageSurfaceLock.h"

namespace kestrun {
namespace {

constexpr ROP4 kPatternCopy = 0xF0F0;

ORect GetPageRectangle(const prtdev& device) {
  const OPoint size = device.GetPhysicalPageSize();
  return {0, 0, size.x, size.y};
}

// Changes GDI's own object. False when nothing is left of it.
bool LimitClipToPage(const prtdev& device, const ClipObjRef& clip) {
  if (!clip) return true;
  ORect visible;
  if (!visible.Intersect(GetPageRectangle(device), clip.GetBounds())) return false;
  if (visible == clip.GetBounds()) return true;
  visible.CopyTo(clip.Get()->rclBounds);
  if (clip.IsTrivial()) clip.Get()->iDComplexity = DC_RECT;
  return true;
}

SURFOBJ* ChooseSurface(const prtdev& device, PageSurfaceLock& page, const BrushObjRef& brush) {
  if (device.IsCardStock() && brush.IsSolid() &&
      device.TranslateColor(brush.GetSolidColor()) == kColorBlack) {
    page.AllowDefaultKind();
  }
  return page.GetSurface();
}

// The string's background rectangle as an image of two colours.
bool AddTextAsColorImage(DriverLayer_Win32& pdev, const TextCall& call) {
  prtdev& device = pdev.GetDevice();
  RECTL background = call.string.Get()->rclBkGround;
  ORect area;
  if (!area.Intersect(background, GetPageRectangle(device))) return false;
  const SurfaceHandle bitmap =
      CreatePageBitmap(device.GetPhysicalPageSize(), BMF_1BPP, BMF_TOPDOWN);
  const SurfObjRef surface(bitmap.get());
  BRUSHOBJ fore{1, nullptr, 0};
  BRUSHOBJ opaque{0, nullptr, 0};
  if (!surface ||
      !EngTextOut(surface.Get(), call.string.Get(), call.font.Get(), call.clip.Get(),
                  call.extra_rects, &background, &fore, &opaque, call.brush_origin, call.mix)) {
    return false;
  }

  BitmapImage image;
  image.AttachSurface(*surface.Get());
  const uint32_t colors[] = {call.opaque_brush.GetSolidColor(), call.fore_brush.GetSolidColor()};
  image.SetPalette(colors, ColorOrder::RedHigh);  // they are pixels of the 24-bit page
  if (!image.Crop(area)) return false;
  image.GetAttributes().bounds = area;
  if (device.IsColorWithoutFlag16()) SendClipToDevice(pdev, call.clip);
  device.AddColorImage(image);
  return true;
}

}  // namespace

bool AddOpaqueRectangle(prtdev& device, const TextCall& call) {
  if (!call.opaque_rect || !call.opaque_brush.IsSolid()) return false;
  const uint32_t color = call.opaque_brush.GetSolidColor();
  if (color != call.fore_brush.GetSolidColor() && call.string.Get()->cGlyphs != 0) return false;
  return AddClippedRectangle(device, *call.opaque_rect, call.clip, device.TranslateColor(color));
}

bool PaintOpaqueRectangle(DriverLayer_Win32& pdev, const TextCall& call) {
  const prtdev& device = pdev.GetDevice();
  ORect area;
  if (!call.opaque_brush || !area.Intersect(*call.opaque_rect, GetPageRectangle(device)) ||
      !LimitClipToPage(device, call.clip)) {
    return true;
  }
  PageSurfaceLock page(pdev, call.surface);
  RECTL target = area.ToRectl();
  return EngBitBlt(ChooseSurface(device, page, call.opaque_brush), nullptr, nullptr,
                   call.clip.Get(), nullptr, &target, nullptr, nullptr, call.opaque_brush.Get(),
                   call.brush_origin, kPatternCopy);
}

bool DrawTextAsGraphics(DriverLayer_Win32& pdev, const TextCall& call) {
  const prtdev& device = pdev.GetDevice();
  if (!LimitClipToPage(device, call.clip)) return true;
  if (device.IsColorWithFlag8() && call.fore_brush.IsSolid() && call.opaque_brush.IsSolid() &&
      AddTextAsColorImage(pdev, call)) {
    return true;
  }
  PageSurfaceLock page(pdev, call.surface);
  return EngTextOut(ChooseSurface(device, page, call.fore_brush), call.string.Get(),
                    call.font.Get(), call.clip.Get(), call.extra_rects, call.opaque_rect,
                    call.fore_brush.Get(), call.opaque_brush.Get(), call.brush_origin, call.mix);
}

}  // namespace kestrun
