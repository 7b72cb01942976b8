#include "standin/gdi/engine/Painter.h"

#include <cstring>

#include "standin/gdi/Rectangles.h"
#include "standin/gdi/engine/Brush.h"
#include "standin/gdi/engine/Clip.h"

namespace standin {
namespace {

uint8_t Choose(uint8_t condition, uint8_t where_set, uint8_t where_clear) {
  return static_cast<uint8_t>((condition & where_set) | (~condition & where_clear));
}

LONG Wrap(int64_t position, LONG period) {
  return static_cast<LONG>((position % period + period) % period);
}

// Fills a row with copies of its first `period` bytes.
void Repeat(uint8_t* row, size_t period, size_t size) {
  for (size_t done = period; done < size; done *= 2) {
    std::memcpy(row + done, row, std::min(done, size - done));
  }
}

RECTL Within(const RECTL& area, const Layer& layer) {
  return layer.pixels ? Intersection(area, RectAt(layer.corner, layer.pixels->sizlBitmap)) : area;
}

}  // namespace

Painter::Painter(const SURFOBJ& target, const CLIPOBJ* clip, const BRUSHOBJ* brush,
                 const POINTL* brush_origin, ROP4 rop4)
    : target_(target),
      bits_(BitsPerPixel(target.iBitmapFormat)),
      rop4_(rop4),
      pattern_origin_(brush_origin ? *brush_origin : POINTL{}),
      can_paint_(bits_ != 0),
      visible_(VisibleRects(clip, Bounds(target))) {
  if (rop::UsesPattern(rop4)) {
    solid_ = brush ? brush->iSolidColor : Brush::kPatterned;
    pattern_ = brush ? Brush::PatternOf(*brush) : nullptr;
    if (solid_ == Brush::kPatterned && !pattern_) can_paint_ = false;
  }
  if (!visible_.empty()) bounds_ = visible_.front();
  for (const RECTL& rect : visible_) bounds_ = Union(bounds_, rect);
}

void Painter::Paint(RECTL area, const Layer& source, const Layer& mask) {
  area = Within(Within(area, source), mask);
  for (const RECTL& rect : visible_) {
    if (const RECTL part = Intersection(rect, area); !IsEmpty(part)) PaintRect(part, source, mask);
  }
}

void Painter::PaintRect(const RECTL& rect, const Layer& source, const Layer& mask) {
  const size_t first_byte = static_cast<size_t>(rect.left) * bits_ / 8;
  const Span span{rect.left, rect.right, first_byte, RowBytes(rect.right, bits_) - first_byte};
  Reserve(span.size);
  for (LONG y = rect.top; y < rect.bottom; ++y) PaintRow(y, span, source, mask);
}

void Painter::PaintRow(LONG y, const Span& span, const Layer& source, const Layer& mask) {
  uint8_t* destination = Row(target_, y) + span.first_byte;
  if (pattern_) TilePattern(y, span);
  const uint8_t* from = source.pixels ? AlignRow(source, y, span, kSource) : destination;
  const uint8_t* result = Combine(rop4_ & 0xFF, from, destination, span.size, kSetResult);
  if (mask.pixels) {
    const uint8_t* choice = MaskRow(mask, y, span);
    const uint8_t* clear = Combine(rop4_ >> 8 & 0xFF, from, destination, span.size, kClearResult);
    uint8_t* chosen = buffer(kSetResult);
    for (size_t i = 0; i < span.size; ++i) chosen[i] = Choose(choice[i], result[i], clear[i]);
    result = chosen;
  }
  Store(destination, result, span);
}

// A solid brush looks the same in every row and from every byte, so it is laid out only here.
void Painter::Reserve(size_t row_size) {
  if (row_size <= buffer_size_) return;
  constexpr size_t kPeriodPixels = 8;
  const size_t period = RowBytes(kPeriodPixels, bits_);
  const size_t size = std::max(2 * row_size, period);
  buffers_.resize(size * kBufferCount);
  buffer_size_ = size;
  for (size_t x = 0; x < kPeriodPixels; ++x) WritePixel(buffer(kPattern), bits_, x, solid_);
  Repeat(buffer(kPattern), period, size);
}

void Painter::TilePattern(LONG y, const Span& span) {
  const SIZEL tile = pattern_->sizlBitmap;
  const uint8_t* row = Row(*pattern_, Wrap(int64_t{y} - pattern_origin_.y, tile.cy));
  const int pattern_bits = BitsPerPixel(pattern_->iBitmapFormat);
  // Eight tiles always end on a byte.
  const size_t period =
      std::min(RowBytes(tile.cx % 8 == 0 ? tile.cx : tile.cx * 8, bits_), span.size);
  LONG column =
      Wrap(static_cast<int64_t>(span.first_byte * 8 / bits_) - pattern_origin_.x, tile.cx);
  for (size_t x = 0; x < period * 8 / bits_; ++x) {
    WritePixel(buffer(kPattern), bits_, x, ReadPixel(row, pattern_bits, column));
    if (++column == tile.cx) column = 0;
  }
  Repeat(buffer(kPattern), period, span.size);
}

// A row of a layer of the target's depth, shifted so that its bytes lie over the span's.
const uint8_t* Painter::AlignRow(const Layer& layer, LONG y, const Span& span, Buffer which) {
  const uint8_t* row = Row(*layer.pixels, y - layer.corner.y);
  const int64_t bit = static_cast<int64_t>(span.first_byte) * 8 - int64_t{layer.corner.x} * bits_;
  const int64_t first = bit >> 3;
  const int shift = static_cast<int>(bit & 7);
  if (shift == 0) return row + first;
  const size_t row_size = RowBytes(layer.pixels->sizlBitmap.cx, bits_);
  const auto at = [&](size_t i) { return i < row_size ? row[i] : 0; };
  uint8_t* aligned = buffer(which);
  for (size_t i = 0; i < span.size; ++i) {
    aligned[i] = static_cast<uint8_t>(at(first + i) << shift | at(first + i + 1) >> (8 - shift));
  }
  return aligned;
}

const uint8_t* Painter::MaskRow(const Layer& mask, LONG y, const Span& span) {
  if (bits_ == 1) return AlignRow(mask, y, span, kMask);
  const uint8_t* row = Row(*mask.pixels, y - mask.corner.y);
  const size_t first_pixel = span.first_byte * 8 / bits_;
  for (LONG x = span.left; x < span.right; ++x) {
    const uint32_t all_bits = ReadPixel(row, 1, x - mask.corner.x) != 0 ? ~0u : 0;
    WritePixel(buffer(kMask), bits_, x - first_pixel, all_bits);
  }
  return buffer(kMask);
}

const uint8_t* Painter::Combine(uint8_t operation, const uint8_t* source,
                                const uint8_t* destination, size_t size, Buffer which) {
  const uint8_t* pattern = buffer(kPattern);
  uint8_t* result = buffer(which);
  switch (operation) {
    case rop::kPatternCopy: return pattern;
    case rop::kSourceCopy: return source;
    case rop::kKeep: return destination;
    case rop::kBlackness:
    case rop::kWhiteness: std::memset(result, operation, size); return result;
  }
  uint8_t table[8];
  for (int entry = 0; entry < 8; ++entry) table[entry] = (operation >> entry & 1) != 0 ? 0xFF : 0;
  for (size_t i = 0; i < size; ++i) {
    const auto half = [&](const uint8_t* t) {
      return Choose(source[i], Choose(destination[i], t[3], t[2]),
                    Choose(destination[i], t[1], t[0]));
    };
    result[i] = Choose(pattern[i], half(table + 4), half(table));
  }
  return result;
}

// The first and the last byte may hold pixels outside the span, or padding.
void Painter::Store(uint8_t* destination, const uint8_t* result, const Span& span) const {
  const auto inside_first =
      static_cast<uint8_t>(0xFF >> static_cast<size_t>(span.left) * bits_ % 8);
  const auto inside_last =
      static_cast<uint8_t>(0xFF << -(static_cast<size_t>(span.right) * bits_) % 8);
  const uint8_t first = destination[0];
  const uint8_t last = destination[span.size - 1];
  std::memmove(destination, result, span.size);
  destination[0] = Choose(inside_first, destination[0], first);
  destination[span.size - 1] = Choose(inside_last, destination[span.size - 1], last);
}

}  // namespace standin
