/*
 * Turns blits into paths and images for a colour device, and leaves to GDI's engine what is
 * neither a fill it can send nor a blit with a source. BlitToColorDevice serves raster operations,
 * while CopyColorImage and BlitColorImage serve pictures. Blits that send a source picture end in
 * AddImage, which sets the palette, bounds and operation on the image before the device receives
 * it.
 */
#include "gdi/graphics/blits/ColorBlits.h"

#include <new>
#include <optional>

#include "driver/core/base/prtdev.h"
#include "driver/core/base/raster/BitmapImage.h"
#include "driver/core/base/raster/SubPathList.h"
#include "gdi/graphics/blits/BlitCall.h"
#include "gdi/paths/DevicePath.h"
#include "gdi/pdev/DriverLayer_Win32.h"

namespace kestrun {
namespace {

std::optional<uint32_t> GetBrushColor(const prtdev& device, const BrushObjRef& brush) {
  if (!brush.IsSolid()) return std::nullopt;
  return device.TranslateColor(brush.GetSolidColor());
}

bool IsFill(Rop3 operation) {
  return operation == Rop3::Blackness || operation == Rop3::Whiteness ||
         operation == Rop3::PatternCopy || operation == Rop3::PatternInvert;
}

// The colour is settled before the clip or the path is sent, so a brush that is not solid gives
// false with nothing added to the device. Blackness and Whiteness do not look at the brush.
bool FillAsPath(DriverLayer_Win32& pdev, const BitBltCall& call) {
  SubPathList path;
  switch (call.GetRop3()) {
    case Rop3::Blackness: path.brush_color = ColorPalette::kBlack; break;
    case Rop3::Whiteness: path.brush_color = ColorPalette::kWhite; break;
    default: path.brush_color = GetBrushColor(pdev.GetDevice(), call.brush); break;
  }
  if (!path.brush_color) return false;

  const auto& [left, top, right, bottom] = call.target_rect;
  path.AddSubPath(FigureKind::Lines, SubPath::kWholeAndClosed,
                  {{left, top}, {left, bottom}, {right, bottom}, {right, top}});
  path.rop3 = static_cast<int32_t>(call.GetRop3());
  // The clip has to reach the device before the path that it bounds.
  SendClipToDevice(pdev, call.clip);
  pdev.GetDevice().AddPath(path);
  return true;
}

void AddImage(DriverLayer_Win32& pdev, const BlitCall& call, BitmapImage& image, Rop3 operation) {
  prtdev& device = pdev.GetDevice();
  image.SetPalette(call.GetSourcePalette(device.GetPalette()));
  image.GetAttributes().bounds = call.target_rect;
  image.GetAttributes().rop3 = static_cast<uint32_t>(operation);
  if (device.IsColorWithoutFlag16()) SendClipToDevice(pdev, call.clip);
  device.AddColorImage(image);
}

void AddCopiedImage(DriverLayer_Win32& pdev, const StretchCall& call, BitmapImage& image) {
  // A translation that is neither host nor device leaves the image's palette kind as it was.
  if (call.xlate.IsHost()) {
    image.GetAttributes().palette_kind = PaletteKind::Host;
  } else if (call.xlate.IsDevice()) {
    image.GetAttributes().palette_kind = PaletteKind::Device;
  }
  AddImage(pdev, call, image, Rop3::SourceCopy);
}

// Turns a failed crop into an exception, so the callers go on only with a cropped image.
void Crop(BitmapImage& image, const ORect& area) {
  if (!image.Crop(area)) throw std::bad_alloc();
}

}  // namespace

bool BlitToColorDevice(DriverLayer_Win32& pdev, const BitBltCall& call) {
  // Tested before the source, so a fill operation becomes a path even if the call carries a
  // source.
  if (pdev.GetDevice().IsColorWithoutFlag16() && IsFill(call.GetRop3()))
    return FillAsPath(pdev, call);
  if (!call.source) return call.DrawWithEngine(call.target.Get());

  BitmapImage image;
  image.AttachSurface(*call.source.Get());
  image.GetAttributes().brush_color = GetBrushColor(pdev.GetDevice(), call.brush);
  AddImage(pdev, call, image, call.GetRop3());
  return true;
}

void CopyColorImage(DriverLayer_Win32& pdev, const StretchCall& call) {
  BitmapImage image;
  image.AttachSurface(*call.source.Get());
  Crop(image, call.source_rect);
  AddCopiedImage(pdev, call, image);
}

void BlitColorImage(DriverLayer_Win32& pdev, const StretchCall& call) {
  BitmapImage image;
  image.CopySurface(*call.source.Get());
  // A rectangle as large as the bitmap needs no crop.
  if (call.source_rect.Width() != call.source.GetWidth() ||
      call.source_rect.Height() != call.source.GetHeight()) {
    Crop(image, call.source_rect);
  }
  AddCopiedImage(pdev, call, image);
}

}  // namespace kestrun
