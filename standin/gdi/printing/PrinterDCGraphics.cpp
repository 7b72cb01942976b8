// The context's blits and paths.
#include "standin/gdi/Rectangles.h"
#include "standin/gdi/engine/PathMasks.h"
#include "standin/gdi/engine/Xlate.h"
#include "standin/gdi/printing/PrinterDC.h"

namespace standin {
namespace {

// Sends the context's blits, image draws, lines and paths to the printer driver, or to GDI's own
// Eng functions where the driver does not take them. Before drawing, a call gets a clip from
// ClipFor, and having none counts as success, since nothing is left to draw. Blits and stretches
// go through Route, which gets the hook and both functions. Paths try the driver first and fall
// back to the Eng function when it returns FALSE, so the path and pen must stay intact between the
// two attempts.
constexpr float kMitreLimit = 10;

// Widths 0 and 1 both count as cosmetic, a line one device pixel wide; 2 and up are geometric and
// scale with the transform.
bool IsGeometric(const Pen& pen) { return pen.width > 1; }

// A pen as a driver gets it.
struct RealizedPen {
  LINEATTRS attributes{};
  // attributes.pstyle points into this vector, so the object must outlive the driver call and the
  // vector must not grow after construction.
  std::vector<FLOAT_LONG> style;
  Transform transform;

  explicit RealizedPen(const Pen& pen) : transform({pen.scale, 0, 0, pen.scale, 0, 0}) {
    // FLOAT_LONG is a union, and LA_GEOMETRIC tells the driver which member to read: width 5 is
    // stored as the float 5.0, width 1 as the integer 1. Dashes and width must follow the same
    // choice as the flag.
    const auto length = [&pen](LONG value) {
      return IsGeometric(pen) ? FLOAT_LONG{.e = static_cast<float>(value)} : FLOAT_LONG{.l = value};
    };
    for (const LONG part : pen.style) style.push_back(length(part));
    attributes.fl = (IsGeometric(pen) ? LA_GEOMETRIC : 0) | (style.empty() ? 0 : LA_STYLED);
    attributes.iJoin = pen.join;
    attributes.iEndCap = pen.cap;
    attributes.elWidth = length(std::max(pen.width, 1));
    attributes.eMiterLimit = kMitreLimit;
    attributes.cstyle = static_cast<ULONG>(style.size());
    attributes.pstyle = style.empty() ? nullptr : style.data();
  }

  // A wide pen marks pixels beyond the path itself, so its reach widens the bounds; without it the
  // clip could cut off the outline's outer edge.
  RECTL Bounds(const Path& path) const {
    return path.PixelBounds((attributes.fl & LA_GEOMETRIC) != 0 ? PenReach(attributes, transform)
                                                                : 0);
  }
};

SURFOBJ* Source(const Image& image) { return const_cast<Bitmap*>(&image.pixels); }

}  // namespace

bool PrinterDC::PatBlt(const RECTL& area, uint8_t operation) {
  return Blit(area, nullptr, {}, rop::UsesPattern(operation) ? &AreaBrush() : nullptr, operation);
}

bool PrinterDC::BitBlt(const RECTL& area, const Image& image, POINTL from, uint8_t operation) {
  return Blit(area, &image, from, rop::UsesPattern(operation) ? &AreaBrush() : nullptr, operation);
}

bool PrinterDC::Blit(RECTL area, const Image* image, POINTL from, BRUSHOBJ* brush,
                     uint8_t operation) {
  area = Ordered(area);
  auto clip = ClipFor(area);
  if (!clip) return true;
  std::optional<Xlate> xlate;
  if (image) xlate.emplace(image->pixels.iBitmapFormat, image->palette, device_->palette());
  // A plain copy has its own driver entry point, which needs neither brush nor operation code.
  if (image && operation == rop::kSourceCopy) {
    return Route(HOOK_COPYBITS, driver_.CopyBits, EngCopyBits)(device_->surface(), Source(*image),
                                                               &*clip, &*xlate, &area, &from);
  }
  POINTL brush_origin{};
  // Without an image the source, its colour translation and its origin are all null together.
  return Route(HOOK_BITBLT, driver_.BitBlt, EngBitBlt)(
      device_->surface(), image ? Source(*image) : nullptr, nullptr, &*clip,
      image ? &*xlate : nullptr, &area, image ? &from : nullptr, nullptr, brush, &brush_origin,
      rop::Unmasked(operation));
}

bool PrinterDC::DrawImage(const RECTL& area, const Image& image, ULONG stretch_mode) {
  // Kept as given, since swapped edges ask StretchBlt to mirror the image; only the clip is worked
  // out from the ordered rectangle.
  RECTL target = area;
  RECTL source = Bounds(image.pixels);
  if (Width(target) == Width(source) && Height(target) == Height(source)) {
    return Blit(target, &image, {}, nullptr, rop::kSourceCopy);
  }
  auto clip = ClipFor(Ordered(target));
  if (!clip) return true;
  Xlate xlate(image.pixels.iBitmapFormat, image.palette, device_->palette());
  POINTL halftone_origin{};
  return Route(HOOK_STRETCHBLT, driver_.StretchBlt, EngStretchBlt)(
      device_->surface(), Source(image), nullptr, &*clip, &xlate, nullptr, &halftone_origin,
      &target, &source, nullptr, stretch_mode);
}

// Only a wide pen is dithered.
Brush PrinterDC::PenBrush(const Pen& pen) const {
  return IsGeometric(pen) ? device_->RealizeBrush(color_) : SolidBrush(color_);
}

// A hook alone is enough for a cosmetic pen; a wide one also needs the driver to declare
// GCAPS_GEOMETRICWIDE.
bool PrinterDC::TakesPen(const Pen& pen, FLONG hook) const {
  return device_->Hooks(hook) &&
         (!IsGeometric(pen) || (device_->dev_info().flGraphicsCaps & GCAPS_GEOMETRICWIDE) != 0);
}

bool PrinterDC::DrawLine(POINTL from, POINTL to, const Pen& pen) {
  Path path = Path::Line(from, to);
  // LineTo has no parameter for width or dashes, so only a solid cosmetic line can go this way. If
  // the driver refuses, the same path is stroked below.
  if (device_->Hooks(HOOK_LINETO) && !IsGeometric(pen) && pen.style.empty()) {
    RECTL bounds = path.PixelBounds();
    auto clip = ClipFor(bounds);
    Brush brush = PenBrush(pen);
    if (!clip || driver_.LineTo(device_->surface(), &*clip, &brush, from.x, from.y, to.x, to.y,
                                &bounds, PackedMix())) {
      return true;
    }
  }
  return StrokePath(std::move(path), pen);
}

// In the three path calls, FALSE from the driver asks GDI to do the work in a simpler way.

bool PrinterDC::StrokePath(Path path, const Pen& pen) {
  RealizedPen line(pen);
  auto clip = ClipFor(line.Bounds(path));
  if (!clip) return true;
  Brush brush = PenBrush(pen);
  POINTL origin{};
  // Generic, so that the driver's function and GDI's get exactly the same arguments.
  const auto stroke = [&](auto function) {
    return function(device_->surface(), &path, &*clip, &line.transform, &brush, &origin,
                    &line.attributes, PackedMix()) != FALSE;
  };
  return (TakesPen(pen, HOOK_STROKEPATH) && stroke(driver_.StrokePath)) || stroke(EngStrokePath);
}

bool PrinterDC::FillPath(Path path, FLONG fill_mode) {
  return Fill(path, AreaBrush(), PackedMix(), fill_mode);
}

// Takes brush and mix from the caller, as the rules under slanted text are filled with the text
// colour and not the area brush.
bool PrinterDC::Fill(Path& path, BRUSHOBJ& brush, MIX mix, FLONG fill_mode) {
  auto clip = ClipFor(path.PixelBounds());
  if (!clip) return true;
  POINTL origin{};
  const auto fill = [&](auto function) {
    return function(device_->surface(), &path, &*clip, &brush, &origin, mix, fill_mode) != FALSE;
  };
  return (device_->Hooks(HOOK_FILLPATH) && fill(driver_.FillPath)) || fill(EngFillPath);
}

bool PrinterDC::StrokeAndFillPath(Path path, const Pen& pen, FLONG fill_mode) {
  if (TakesPen(pen, HOOK_STROKEANDFILLPATH)) {
    RealizedPen line(pen);
    auto clip = ClipFor(line.Bounds(path));
    Brush brush = PenBrush(pen);
    POINTL origin{};
    if (!clip || driver_.StrokeAndFillPath(device_->surface(), &path, &*clip, &line.transform,
                                           &brush, &line.attributes, &AreaBrush(), &origin,
                                           PackedMix(), fill_mode)) {
      return true;
    }
  }
  // Filling comes first so that the outline lies on top. The path may be moved only into the
  // second call, and a failed fill skips the stroke.
  return Fill(path, AreaBrush(), PackedMix(), fill_mode) && StrokePath(std::move(path), pen);
}

}  // namespace standin
