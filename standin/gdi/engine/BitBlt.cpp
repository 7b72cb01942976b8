// Blits that keep their size.
#include "platform/Ddi.h"
#include "standin/gdi/Rectangles.h"
#include "standin/gdi/engine/Painter.h"
#include "standin/gdi/engine/Xlate.h"

namespace standin {
namespace {

// Lays a bitmap so that its pixel `point` lies on the top left corner of `area`.
Layer Place(const SURFOBJ* pixels, const POINTL* point, const RECTL& area) {
  // Computed in 64 bits and clamped, because an edge of 2,000,000,000 less a point of
  // -2,000,000,000 does not fit a LONG. The limit also leaves room to add a bitmap's size to the
  // corner.
  constexpr int64_t kFarOff = 1 << 30;
  const auto offset = [&](int64_t edge, LONG by) {
    return static_cast<LONG>(std::clamp(edge - by, -kFarOff, kFarOff));
  };
  const POINTL from = point ? *point : POINTL{};
  return {pixels, {offset(area.left, from.x), offset(area.top, from.y)}};
}

// Between two 1-bit bitmaps a translation is one of four functions of a bit, which can be folded
// into the raster operation.
ROP4 FoldTranslation(ROP4 rop4, const XLATEOBJ* xlate) {
  // Bits 0 and 1 of each hexadecimal digit of the operation hold the results for a source bit of
  // 0, bits 2 and 3 those for 1. This picks the pair for the translated bit. With a translation
  // that swaps 0 and 1, 0xCCCC (copy) gives 0x3333 for 0 and 0 for 1, together 0x3333: copy
  // inverted.
  const auto outcomes = [&](uint32_t pixel) {
    return rop4 >> 2 * (Xlate::Translate(xlate, pixel) & 1) & 0x3333;
  };
  return outcomes(0) | outcomes(1) << 2;
}

// The part of a source that lies under `area`, as pixels of the target.
Bitmap Translated(const Layer& source, const RECTL& area, const XLATEOBJ* xlate, ULONG format) {
  Bitmap result({Width(area), Height(area)}, format);
  const int from_bits = BitsPerPixel(source.pixels->iBitmapFormat);
  const int to_bits = BitsPerPixel(format);
  for (LONG y = area.top; y < area.bottom; ++y) {
    const uint8_t* from = Row(*source.pixels, y - source.corner.y);
    uint8_t* to = Row(result, y - area.top);
    for (LONG x = area.left; x < area.right; ++x) {
      const uint32_t pixel = ReadPixel(from, from_bits, x - source.corner.x);
      WritePixel(to, to_bits, x - area.left, Xlate::Translate(xlate, pixel));
    }
  }
  return result;
}

bool Blit(const SURFOBJ& target, const CLIPOBJ* clip, const XLATEOBJ* xlate, RECTL area,
          Layer source, Layer mask, const BRUSHOBJ* brush, const POINTL* brush_origin, ROP4 rop4) {
  if (!mask.pixels) rop4 = rop::Unmasked(rop4 & 0xFF);
  // A mask that makes no difference is dropped before its format can cause a refusal. The same
  // goes for an unused source below.
  if (rop4 == rop::Unmasked(rop4 & 0xFF)) mask = {};
  if (mask.pixels && mask.pixels->iBitmapFormat != BMF_1BPP) return false;
  if (!rop::UsesSource(rop4)) {
    source = {};
  } else if (!source.pixels || BitsPerPixel(source.pixels->iBitmapFormat) == 0) {
    return false;
  }
  const bool same_format = !source.pixels || source.pixels->iBitmapFormat == target.iBitmapFormat;
  if (source.pixels && same_format && target.iBitmapFormat == BMF_1BPP) {
    rop4 = FoldTranslation(rop4, xlate);
    // The operation now contains the translation, which must not be applied again.
    xlate = nullptr;
  }

  Painter painter(target, clip, brush, brush_origin, rop4);
  if (!painter.CanPaint()) return false;
  // Painting straight from the source needs equal formats, no translation and separate pixels.
  // Within one bitmap, overlapping areas could read pixels already painted over, so that case goes
  // through a copy too.
  if (!source.pixels ||
      (same_format && Xlate::IsTrivial(xlate) && source.pixels->pvScan0 != target.pvScan0)) {
    painter.Paint(area, source, mask);
    return true;
  }
  // Translated does not check bounds, so the area is first cut to what both the target and the
  // source cover. A source 100 wide with its corner at 50 cuts an area from 0 to 400 down to 50 to
  // 150. Nothing left counts as success.
  area = Intersection(Intersection(area, painter.bounds()),
                      RectAt(source.corner, source.pixels->sizlBitmap));
  if (IsEmpty(area)) return true;
  const Bitmap copy = Translated(source, area, xlate, target.iBitmapFormat);
  // The copy begins at the cut area's corner, while the mask keeps the place it got from the uncut
  // rectangle.
  painter.Paint(area, {&copy, {area.left, area.top}}, mask);
  return true;
}

}  // namespace
}  // namespace standin

using namespace standin;

BOOL EngBitBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* xlate,
               RECTL* target_rect, POINTL* source_point, POINTL* mask_point, BRUSHOBJ* brush,
               POINTL* brush_origin, ROP4 rop4) {
  return Fallible<BOOL>(__func__, FALSE, [&] {
    // Tested first because Place reads through `target_rect`.
    return target && target_rect &&
           Blit(*target, clip, xlate, *target_rect, Place(source, source_point, *target_rect),
                Place(mask, mask_point, *target_rect), brush, brush_origin, rop4 & 0xFFFF);
  });
}

BOOL EngCopyBits(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* xlate,
                 RECTL* target_rect, POINTL* source_point) {
  return Fallible<BOOL>(__func__, FALSE, [&] {
    // A plain source copy uses neither mask nor brush, so none is passed.
    return target && target_rect &&
           Blit(*target, clip, xlate, *target_rect, Place(source, source_point, *target_rect), {},
                nullptr, nullptr, rop::Unmasked(rop::kSourceCopy));
  });
}
