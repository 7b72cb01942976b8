#include "standin/gdi/engine/Painter.h"

#include <algorithm>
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

bool IsClear(const uint8_t* bytes, size_t size) {
  uint64_t word = 0;
  std::memcpy(&word, bytes, size);
  return word == 0;
}

// Fills a row with copies of its first `period` bytes.
void Repeat(uint8_t* row, size_t period, size_t size) {
  for (size_t done = period; done < size; done *= 2) {
    std::memcpy(row + done, row, std::min(done, size - done));
  }
}

// The bytes from the first that is not 0 up to the last that is not; empty when all are 0.
Painter::Bytes SetBytes(const uint8_t* row, size_t size) {
  size_t begin = 0;
  while (begin + sizeof(uint64_t) <= size && IsClear(row + begin, sizeof(uint64_t))) {
    begin += sizeof(uint64_t);
  }
  while (begin < size && row[begin] == 0) ++begin;
  size_t end = size;
  while (end >= begin + sizeof(uint64_t) &&
         IsClear(row + end - sizeof(uint64_t), sizeof(uint64_t))) {
    end -= sizeof(uint64_t);
  }
  while (end > begin && row[end - 1] == 0) --end;
  return {begin, end};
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
  // Strokes and fills come through masks that are mostly clear, and where a clear bit keeps the
  // target there is nothing to work out.
  Bytes bytes{0, span.size};
  if (mask.pixels && (rop4_ >> 8 & 0xFF) == rop::kKeep) {
    bytes = MaskedBytes(mask, y, span);
    if (bytes.begin == bytes.end) return;
  }
  const uint8_t* choice = mask.pixels ? MaskRow(mask, y, span, bytes) : nullptr;
  if (pattern_) TilePattern(y, span);
  const uint8_t* from = source.pixels ? AlignRow(source, y, span, bytes, kSource) : destination;
  const uint8_t* result = Combine(rop4_ & 0xFF, from, destination, bytes, kSetResult);
  if (choice) {
    const uint8_t* clear = Combine(rop4_ >> 8 & 0xFF, from, destination, bytes, kClearResult);
    uint8_t* chosen = buffer(kSetResult);
    for (size_t i = bytes.begin; i < bytes.end; ++i) {
      chosen[i] = Choose(choice[i], result[i], clear[i]);
    }
    result = chosen;
  }
  Store(destination, result, span, bytes);
}

// The bytes of the span that hold the pixels from the mask's first set byte up to its last one.
Painter::Bytes Painter::MaskedBytes(const Layer& mask, LONG y, const Span& span) const {
  const uint8_t* row = Row(*mask.pixels, y - mask.corner.y);
  // The span lies within the mask.
  const int64_t left = int64_t{span.left} - mask.corner.x;
  const int64_t right = int64_t{span.right} - mask.corner.x;
  const int64_t first_byte = left / 8;
  const Bytes set = SetBytes(row + first_byte, RowBytes(static_cast<LONG>(right), 1) - first_byte);
  if (set.begin == set.end) return {0, 0};
  const int64_t from =
      std::max<int64_t>(left, (first_byte + static_cast<int64_t>(set.begin)) * 8) + mask.corner.x;
  const int64_t to =
      std::min<int64_t>(right, (first_byte + static_cast<int64_t>(set.end)) * 8) + mask.corner.x;
  return {static_cast<size_t>(from) * bits_ / 8 - span.first_byte,
          RowBytes(static_cast<LONG>(to), bits_) - span.first_byte};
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
const uint8_t* Painter::AlignRow(const Layer& layer, LONG y, const Span& span, Bytes bytes,
                                 Buffer which) {
  const uint8_t* row = Row(*layer.pixels, y - layer.corner.y);
  const int64_t bit = static_cast<int64_t>(span.first_byte) * 8 - int64_t{layer.corner.x} * bits_;
  const int64_t first = bit >> 3;
  const int shift = static_cast<int>(bit & 7);
  if (shift == 0) return row + first;
  const auto row_size = static_cast<int64_t>(RowBytes(layer.pixels->sizlBitmap.cx, bits_));
  const auto at = [&](int64_t i) { return i >= 0 && i < row_size ? row[i] : 0; };
  const auto joined = [shift](uint8_t high, uint8_t low) {
    return static_cast<uint8_t>(high << shift | low >> (8 - shift));
  };
  uint8_t* aligned = buffer(which);
  const auto begin = static_cast<int64_t>(bytes.begin), end = static_cast<int64_t>(bytes.end);
  // Only the ends can reach outside the layer's row.
  const int64_t inner_begin = std::clamp<int64_t>(-first, begin, end);
  const int64_t inner_end = std::clamp<int64_t>(row_size - 1 - first, inner_begin, end);
  for (int64_t i = begin; i < inner_begin; ++i) {
    aligned[i] = joined(at(first + i), at(first + i + 1));
  }
  const uint8_t* inner = row + first;
  for (int64_t i = inner_begin; i < inner_end; ++i) aligned[i] = joined(inner[i], inner[i + 1]);
  for (int64_t i = inner_end; i < end; ++i) aligned[i] = joined(at(first + i), at(first + i + 1));
  return aligned;
}

const uint8_t* Painter::MaskRow(const Layer& mask, LONG y, const Span& span, Bytes bytes) {
  if (bits_ == 1) return AlignRow(mask, y, span, bytes, kMask);
  const uint8_t* row = Row(*mask.pixels, y - mask.corner.y);
  const size_t first_pixel = span.first_byte * 8 / bits_;
  const auto pixel_at = [&](size_t byte) {
    return static_cast<LONG>((span.first_byte + byte) * 8 / bits_);
  };
  const LONG right = std::min(span.right, pixel_at(bytes.end));
  for (LONG x = std::max(span.left, pixel_at(bytes.begin)); x < right; ++x) {
    const uint32_t all_bits = ReadPixel(row, 1, x - mask.corner.x) != 0 ? ~0u : 0;
    WritePixel(buffer(kMask), bits_, x - first_pixel, all_bits);
  }
  return buffer(kMask);
}

const uint8_t* Painter::Combine(uint8_t operation, const uint8_t* source,
                                const uint8_t* destination, Bytes bytes, Buffer which) {
  const uint8_t* pattern = buffer(kPattern);
  uint8_t* result = buffer(which);
  switch (operation) {
    case rop::kPatternCopy: return pattern;
    case rop::kSourceCopy: return source;
    case rop::kKeep: return destination;
    case rop::kBlackness:
    case rop::kWhiteness:
      std::memset(result + bytes.begin, operation, bytes.end - bytes.begin);
      return result;
  }
  uint8_t table[8];
  for (int entry = 0; entry < 8; ++entry) table[entry] = (operation >> entry & 1) != 0 ? 0xFF : 0;
  for (size_t i = bytes.begin; i < bytes.end; ++i) {
    const auto half = [&](const uint8_t* t) {
      return Choose(source[i], Choose(destination[i], t[3], t[2]),
                    Choose(destination[i], t[1], t[0]));
    };
    result[i] = Choose(pattern[i], half(table + 4), half(table));
  }
  return result;
}

// The first and the last byte may hold pixels outside the span, or padding.
void Painter::Store(uint8_t* destination, const uint8_t* result, const Span& span,
                    Bytes bytes) const {
  const auto inside_first =
      static_cast<uint8_t>(0xFF >> static_cast<size_t>(span.left) * bits_ % 8);
  const auto inside_last =
      static_cast<uint8_t>(0xFF << -(static_cast<size_t>(span.right) * bits_) % 8);
  const uint8_t first = destination[0];
  const uint8_t last = destination[span.size - 1];
  std::memmove(destination + bytes.begin, result + bytes.begin, bytes.end - bytes.begin);
  if (bytes.begin == 0) destination[0] = Choose(inside_first, destination[0], first);
  if (bytes.end == span.size) {
    destination[span.size - 1] = Choose(inside_last, destination[span.size - 1], last);
  }
}

}  // namespace standin
