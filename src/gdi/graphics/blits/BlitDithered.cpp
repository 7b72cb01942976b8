/*
 * Draws a scaled picture in one of three ways, chosen by BlitDithered: the device takes it whole,
 * the engine stretches it, or it is dithered onto the page here. In the last case a DibSampler
 * scales and mirrors, a ColorDitherer holds the job's colour settings, and a DitheredImage joins
 * the two and yields finished rows. These rows come from the bottom of the picture upwards, so the
 * code around them counts from the bottom edge. DrawBands collects them in a small bitmap that the
 * engine copies to the page through the clip.
 */
#include "gdi/graphics/blits/BlitDithered.h"

#include <algorithm>

#include "driver/core/base/prtdev.h"
#include "driver/core/base/raster/BitmapImage.h"
#include "gdi/graphics/blits/BlitCall.h"
#include "gdi/graphics/dither/DitheredImage.h"
#include "gdi/graphics/dither/RowPacking.h"
#include "gdi/pdev/PageBitmap.h"
#include "gdi/pdev/PageSurfaceLock.h"

namespace kestrun {
namespace {

// Limits the memory for the band bitmap, whatever the height of the picture.
constexpr int32_t kBandHeight = 64;

// A target too large to be measured gets a negative size, and so no output.
DibSampler MakeSampler(const prtdev& device, const StretchCall& call) {
  DibSampler sampler;
  InitDibFromSurface(sampler, *call.source.Get(), call.GetSourcePalette(device.GetPalette()));
  sampler.SetSourceRect(call.source_rect);
  const ORect area = call.GetOrderedTargetRect();
  sampler.SetDestinationSize(
      {WrappingSub(area.right, area.left), WrappingSub(area.bottom, area.top)});
  // The size above comes from the ordered edges and has lost the mirroring, so swapped edges are
  // passed on as flips.
  if (call.target_rect.left > call.target_rect.right) sampler.FlipHorizontal();
  if (call.target_rect.top > call.target_rect.bottom) sampler.FlipVertical();
  return sampler;
}

bool OfferToDevice(prtdev& device, const StretchCall& call) {
  DibSampler sampler = MakeSampler(device, call);
  // Refuses before EndPage, so a picture that cannot be worked whole leaves the device as it was.
  if (!sampler.HasOutput() || !DitheredImage::CanBeWorkedWhole(sampler)) return false;
  // The sampler starts with the bottom row; flipped, the bits start with the top one.
  sampler.FlipVertical();
  const Bytes bits = sampler.GetScaledBits();

  const OPoint size = sampler.GetDestinationSize();
  constexpr uint32_t kBitsPerPixel = GetFormatBitsPerPixel(BMF_24BPP);
  BitmapImage image;
  // The rows are packed without padding, three bytes to a pixel: a width of 5 gives a stride of
  // 15. The image refers to `bits`, which has to live until it is drawn.
  image.AttachBits(bits.data(), size.x, size.y, size.x * kBitsPerPixel / 8, kBitsPerPixel);
  image.GetAttributes().bounds = call.GetOrderedTargetRect();
  image.GetAttributes().rotation = device.GetOrientation();
  device.EndPage();
  return device.DrawBitmapImage(image);
}

// A card's one-bit panels have black alone, whatever the job's palette.
ColorDitherer MakeDitherer(const prtdev& device, const SurfObjRef& page,
                           const ColorAdjustment& parameters) {
  const bool monochrome = device.IsColorOutput() || page.GetFormat() == BMF_1BPP;
  ColorDitherer ditherer;
  ditherer.SetParameters(parameters);
  ditherer.SetPalette(device.GetPalette());
  // The kind of output must suit FillBand, which copies the rows of a 24-bit page as they are and
  // packs indices for the others.
  ditherer.SetColorMode(
      monochrome ? DitherColorMode::Monochrome
                 : static_cast<DitherColorMode>(device.GetSpotColorValue()),
      page.GetFormat() == BMF_24BPP ? DitherOutput::Colors : DitherOutput::Indices);
  return ditherer;
}

// The dots of the page that the blit can change.
ORect GetVisibleArea(const StretchCall& call, const DibSampler& sampler, const SurfObjRef& page) {
  const ORect whole = call.GetOrderedTargetRect();
  const ORect covered = sampler.GetCoveredArea();
  // The sampler's rows count upwards from the bottom edge. With whole.bottom at 500, covered rows
  // 0 to 100 are the page's rows 400 to 500.
  ORect area(whole.left + covered.left, whole.bottom - covered.bottom, whole.left + covered.right,
             whole.bottom - covered.top);
  area = IntersectRectangles(area, page.GetBounds());
  // Only the clip's bounds are used, to save work; its exact shape is left to the engine in
  // DrawBands.
  return call.clip.IsTrivial() ? area : IntersectRectangles(area, call.clip.GetBounds());
}

// Dithers the next `height` rows into the top of `band`.
void FillBand(const SurfObjRef& band, int32_t height, DitheredImage& image) {
  // Runs upwards because NextRow delivers the lowest remaining row first.
  for (int32_t y = height - 1; y >= 0; --y) {
    // lDelta can serve as a length only because DrawBands creates the band top-down, which makes
    // it positive.
    const ByteSpan row(band.GetScanLine(y), band.Get()->lDelta);
    switch (band.GetFormat()) {
      case BMF_1BPP: PackBits(image.NextRow(), row); break;
      case BMF_4BPP: PackNibbles(image.NextRow(), row); break;
      default: std::ranges::copy(image.NextRow(), row.begin()); break;
    }
  }
}

// The engine copies the picture to the page in bands, since it alone knows the clip's shape.
bool DrawBands(const SurfObjRef& page, const StretchCall& call, const ORect& area,
               DitheredImage& image) {
  // A page that is its own source must be read to the end before it changes.
  const bool reads_page = call.source.Get()->pvBits == page.Get()->pvBits;
  // With the full height there is a single band, so every row has been read before the first copy
  // to the page.
  const int32_t band_height = reads_page ? area.Height() : std::min(area.Height(), kBandHeight);
  const SurfaceHandle bitmap =
      CreatePageBitmap({area.Width(), band_height}, page.GetFormat(), BMF_TOPDOWN);
  const SurfObjRef band(bitmap.get());
  if (!band) return false;

  // An area from 350 to 500 is drawn as 436 to 500, 372 to 436 and 350 to 372. The last band is
  // shorter; FillBand puts its rows at the top of the bitmap, where `from` expects them.
  for (int32_t bottom = area.bottom; bottom > area.top; bottom -= band_height) {
    RECTL to{area.left, std::max(bottom - band_height, area.top), area.right, bottom};
    FillBand(band, to.bottom - to.top, image);
    POINTL from{};
    // No colour translation is needed, as the band has the page's own format.
    if (!EngBitBlt(page.Get(), band.Get(), nullptr, call.clip.Get(), nullptr, &to, &from, nullptr,
                   nullptr, nullptr, ToRop4(Rop3::SourceCopy))) {
      return false;
    }
  }
  return true;
}

bool DitherOntoPage(const prtdev& device, const SurfObjRef& page, const StretchCall& call,
                    const ColorAdjustment& parameters) {
  DibSampler sampler = MakeSampler(device, call);
  if (!sampler.HasOutput()) return false;
  // The job's mirror and flip come on top of those from swapped target edges. They have to be set
  // before the covered area is asked for and rows are drawn.
  if (parameters.options.Has(ColorOption::Mirror)) sampler.FlipHorizontal();
  if (parameters.options.Has(ColorOption::Flip)) sampler.FlipVertical();

  const ORect area = GetVisibleArea(call, sampler, page);
  // Nothing visible counts as success, since there is nothing left to draw.
  if (!area.HasArea()) return true;
  const ORect whole = call.GetOrderedTargetRect();
  // The visible area seen from the picture, with rows counted from its bottom. If the picture ends
  // at 500 and the area spans 400 to 450, the window's rows are 50 to 100.
  const ORect window(area.left - whole.left, whole.bottom - area.bottom, area.right - whole.left,
                     whole.bottom - area.top);
  ColorDitherer ditherer = MakeDitherer(device, page, parameters);
  DitheredImage image(sampler, ditherer, window);
  return DrawBands(page, call, area, image);
}

}  // namespace

bool BlitDithered(prtdev& device, PageSurfaceLock& page, const StretchCall& call) {
  // The device's answer is final: if it refuses the picture, none of the ways below is tried.
  if (device.AcceptsBitmapFormat(call.source.GetFormat())) return OfferToDevice(device, call);

  const ColorAdjustment parameters = device.GetPrivateDevmode().GetColorAdjustment();
  // On labels the usual method is the engine's halftone, which knows nothing of the job's
  // brightness, contrast and negative.
  if (parameters.GetMethod() == DitherMethod::Clustered && !device.IsCardStock()) {
    // A higher format constant means more bits per pixel. A 24-bit source on a 4-bit target is
    // halftoned, while a one-bit source on a 24-bit target keeps the mode GDI asked for.
    const bool loses_colors = call.source.GetFormat() > call.target.GetFormat();
    return call.DrawWithEngine(call.target.Get(), loses_colors ? ULONG{HALFTONE} : call.mode);
  }
  return DitherOntoPage(device, SurfObjRef(page.GetSurface()), call, parameters);
}

}  // namespace kestrun
