/*
 * Turns fills and geometric strokes into 1-bit masks and paints through them. PaintThroughMask
 * cuts the area that the painter and the path share into tiles; for each one PaintTile lets cairo
 * draw straight into a bitmap's memory, reverses the bit order and gives the result to the
 * painter. FillArea and StrokeGeometric differ only in how far they reach and in the drawing step
 * that they pass in. A tile that fails ends the work, with the earlier tiles already painted.
 */
#include "standin/gdi/engine/PathMasks.h"

#include <cairo.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "standin/gdi/Rectangles.h"

namespace standin {
namespace {

// Masks are made in tiles, as cairo's images are limited in size.
constexpr LONG kTileSize = 2048;
// cairo's coordinates end not far beyond this.
constexpr double kFarthest = 1 << 21;
// GDI has a pixel's middle at whole coordinates and cairo at halves. Falling short of the half by
// less than a 28.4 unit decides the pixels whose middles lie on an edge.
constexpr double kPixelMiddle = 0.5 - 0.5 / kFixOne;

// On a little-endian machine cairo keeps the leftmost pixel in a byte's lowest bit.
static_assert(std::endian::native == std::endian::little);
// Maps each byte to its mirror image, so 0x06 becomes 0x60.
constexpr auto kReversed = [] {
  std::array<uint8_t, 256> reversed{};
  for (int byte = 0; byte < 256; ++byte) {
    for (int bit = 0; bit < 8; ++bit) reversed[byte] |= (byte >> bit & 1) << (7 - bit);
  }
  return reversed;
}();

// Most of a mask is clear, and a clear byte reads the same both ways.
void ReverseBits(std::span<uint8_t> bytes) {
  const uint8_t* reversed = kReversed.data();
  size_t at = 0;
  for (uint64_t word = 0; at + sizeof word <= bytes.size(); at += sizeof word) {
    // Copying avoids reading a uint64_t through a pointer that may not be aligned for one.
    std::memcpy(&word, &bytes[at], sizeof word);
    if (word == 0) continue;
    for (size_t i = at; i < at + sizeof word; ++i) bytes.data()[i] = reversed[bytes.data()[i]];
  }
  // The bytes left over when the size is no multiple of 8: of 20 bytes, the last 4.
  for (; at < bytes.size(); ++at) bytes.data()[at] = reversed[bytes.data()[at]];
}

void Trace(cairo_t* context, const Path& path) {
  const auto at = [](FIX value) {
    return std::clamp(1.0 * value / kFixOne, -kFarthest, kFarthest);
  };
  for (const Path::Batch& batch : path.batches()) {
    std::span<const POINTFIX> p = path.Points(batch);
    // A batch without this flag carries on from cairo's current point, where the batch before it
    // ended.
    if ((batch.flags & PD_BEGINSUBPATH) != 0) {
      cairo_move_to(context, at(p[0].x), at(p[0].y));
      p = p.subspan(1);
    }
    // Takes three points per curve and leaves p empty, so the line loop below then adds nothing.
    // It relies on CurveTo having added points in threes.
    for (; (batch.flags & PD_BEZIERS) != 0 && !p.empty(); p = p.subspan(3)) {
      cairo_curve_to(context, at(p[0].x), at(p[0].y), at(p[1].x), at(p[1].y), at(p[2].x),
                     at(p[2].y));
    }
    for (const POINTFIX point : p) cairo_line_to(context, at(point.x), at(point.y));
    if ((batch.flags & PD_CLOSEFIGURE) != 0) cairo_close_path(context);
  }
}

template <typename Draw>
bool PaintTile(Painter& painter, const Path& path, const RECTL& tile, Draw draw) {
  const Bitmap mask({Width(tile), Height(tile)}, BMF_1BPP);
  const std::span bytes(static_cast<uint8_t*>(mask.pvBits), mask.cjBits);
  // The image borrows the mask's memory. Locals are destroyed in reverse order, so the context
  // goes first, then the image, then the mask.
  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> image(
      cairo_image_surface_create_for_data(bytes.data(), CAIRO_FORMAT_A1, Width(tile), Height(tile),
                                          mask.lDelta),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(image.get()),
                                                             cairo_destroy);
  cairo_set_antialias(context.get(), CAIRO_ANTIALIAS_NONE);
  // With 16 units to a pixel the shift is 0.46875. An edge at x = 100 in a tile that starts at 96
  // lands on 4.46875, just left of that pixel's middle at 4.5, so a left edge takes the pixel in
  // and a right edge leaves it out.
  cairo_translate(context.get(), kPixelMiddle - tile.left, kPixelMiddle - tile.top);
  // The path is traced in device coordinates before draw runs, so a transform that draw sets bends
  // the pen and not the path.
  Trace(context.get(), path);
  draw(context.get());
  // Cairo may hold back drawing until the flush, so the bytes must not be read before it.
  cairo_surface_flush(image.get());
  // A cairo context keeps its first error, so one check covers all the calls above.
  if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) return false;
  ReverseBits(bytes);
  painter.Paint(tile, {}, {&mask, {tile.left, tile.top}});
  return true;
}

template <typename Draw>
bool PaintThroughMask(Painter& painter, const Path& path, LONG reach, Draw draw) {
  // If the two don't overlap, the loops don't run and the call succeeds without painting. An area
  // 5000 pixels wide gives tiles of 2048, 2048 and 904.
  const RECTL area = Intersection(painter.bounds(), path.PixelBounds(reach));
  for (LONG y = area.top; y < area.bottom; y += kTileSize) {
    for (LONG x = area.left; x < area.right; x += kTileSize) {
      const RECTL tile = Intersection(area, RectAt({x, y}, {kTileSize, kTileSize}));
      if (!PaintTile(painter, path, tile, draw)) return false;
    }
  }
  return true;
}

void SetPen(cairo_t* context, const LINEATTRS& pen, const std::vector<double>& dashes) {
  cairo_set_line_width(context, pen.elWidth.e);
  cairo_set_miter_limit(context, pen.eMiterLimit);
  cairo_set_line_join(context, pen.iJoin == JOIN_MITER   ? CAIRO_LINE_JOIN_MITER
                               : pen.iJoin == JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                                         : CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(context, pen.iEndCap == ENDCAP_BUTT     ? CAIRO_LINE_CAP_BUTT
                              : pen.iEndCap == ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                             : CAIRO_LINE_CAP_ROUND);
  // No dashes means a count of 0, which makes cairo draw a solid line.
  cairo_set_dash(context, dashes.data(), static_cast<int>(dashes.size()), 0);
}

}  // namespace

bool FillArea(Painter& painter, const Path& path, FLONG options) {
  return PaintThroughMask(painter, path, 0, [options](cairo_t* context) {
    const bool winding = (options & FP_WINDINGMODE) != 0;
    cairo_set_fill_rule(context, winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(context);
  });
}

bool StrokeGeometric(Painter& painter, const Path& path, const LINEATTRS& pen,
                     const Transform& to_device) {
  std::vector<double> dashes;
  for (ULONG i = 0; pen.pstyle && i < pen.cstyle; ++i) dashes.push_back(pen.pstyle[i].e);
  const XFORML& m = to_device.matrix();
  const cairo_matrix_t pen_space{m.eM11, m.eM12, m.eM21, m.eM22, 0, 0};
  return PaintThroughMask(painter, path, PenReach(pen, to_device), [&](cairo_t* context) {
    cairo_transform(context, &pen_space);
    SetPen(context, pen, dashes);
    cairo_stroke(context);
  });
}

LONG PenReach(const LINEATTRS& pen, const Transform& to_device) {
  const XFORML& m = to_device.matrix();
  // Each length is the farthest that a unit circle reaches along one device axis after the
  // transform.
  const double scale = std::max(std::hypot(m.eM11, m.eM21), std::hypot(m.eM12, m.eM22));
  // In half widths: a square cap's corner, or the tip of the sharpest mitre.
  const double tip = std::fmax(std::numbers::sqrt2, pen.iJoin == JOIN_MITER ? pen.eMiterLimit : 0);
  // A width of 10 at scale 1 with a mitre limit of 10 reaches 50 pixels; with round joins it is
  // 7.07, rounded up to 8.
  const double reach = std::fabs(pen.elWidth.e) * scale * tip / 2;
  // The limit keeps the cast within a LONG, and fmin also picks it when reach is not a number.
  return static_cast<LONG>(std::ceil(std::fmin(reach, kFarthest)));
}

}  // namespace standin
