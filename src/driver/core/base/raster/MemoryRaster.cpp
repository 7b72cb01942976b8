#include "driver/core/base/raster/MemoryRaster.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "driver/core/base/raster/PixelWords.h"
#include "driver/core/base/raster/QuarterTurns.h"

namespace kestrun {
namespace {

constexpr uint8_t kWhite = 0xFF;

// The ink of a source row from pixel `x` on, as set bits: `count` pixels of it, if a word has room.
inline uint64_t ReadInk(ByteView row, int64_t x, int32_t count) {
  const auto offset = static_cast<size_t>(x) / 8;
  const auto shift = static_cast<size_t>(x) % 8;
  const size_t next = offset + sizeof(uint64_t);
  uint64_t pixels = LoadPixels(row, offset) << shift;
  if (next < row.size()) pixels |= row[next] >> (8 - shift);
  return count >= kWordPixels ? ~pixels : ~(pixels | ~uint64_t{0} >> count);
}

uint32_t GetQuarterTurns(Flags<RasterMirror> mirror) {
  if (mirror.Has(RasterMirror::HalfTurn)) return 2;
  if (mirror.Has(RasterMirror::QuarterTurn)) return 1;
  return mirror.Has(RasterMirror::ThreeQuarterTurn) ? 3 : 0;
}

}  // namespace

void MemoryRaster::Create(int32_t width, int32_t height, int32_t planes) {
  const size_t row_bytes = CountRowBytes(width);
  Bytes rows(row_bytes * height * planes, kWhite);
  Attach(rows.data(), width, height, static_cast<ptrdiff_t>(row_bytes));
  own_rows_ = std::move(rows);
  planes_ = planes;
}

ByteSpan MemoryRaster::GetRow(int32_t y, int32_t plane) {
  const size_t row_bytes = CountRowBytes(width_);
  return ByteSpan(own_rows_).subspan((static_cast<size_t>(plane) * height_ + y) * row_bytes,
                                     row_bytes);
}

void MemoryRaster::Attach(const uint8_t* top_row, int32_t width, int32_t height, ptrdiff_t stride) {
  MemoryRaster attached;
  attached.width_ = width;
  attached.height_ = height;
  attached.planes_ = 1;
  attached.rotation_ = rotation_;
  attached.panel_ = panel_;
  attached.top_row_ = width > 0 && height > 0 ? top_row : nullptr;
  attached.stride_ = stride;
  attached.TakeOver(*this);
}

ByteView MemoryRaster::GetSourceRow(int32_t y, int32_t plane) const {
  return {top_row_ + (ptrdiff_t{plane} * height_ + y) * stride_, CountRowBytes(width_)};
}

bool MemoryRaster::Trim(const InclusiveRect& clip) {
  if (!top_row_) return false;
  int32_t top = 0;
  while (top < height_ && IsBlankRow(top)) ++top;
  if (top == height_) return false;
  int32_t bottom = height_ - 1;
  while (IsBlankRow(bottom)) --bottom;

  const InclusiveRect ink = FindInkColumns(top, bottom);
  const InclusiveRect box{std::max(ink.left, clip.left), std::max(ink.top, clip.top),
                          std::min(ink.right, clip.right), std::min(ink.bottom, clip.bottom)};
  if (box.GetWidth() <= 0 || box.GetHeight() <= 0) return false;
  margins_ = {box.left, width_ - 1 - box.right, box.top, height_ - 1 - box.bottom};
  return true;
}

// Most rows of most pages are blank, and nothing compares bytes as fast as memcmp: they are all
// white if the first is and each equals the next.
bool MemoryRaster::IsBlankRow(int32_t y) const {
  const auto whole_bytes = static_cast<size_t>(width_ / 8);
  const int32_t odd_pixels = width_ % 8;
  for (int32_t plane = 0; plane < planes_; ++plane) {
    const uint8_t* row = GetSourceRow(y, plane).data();
    if (whole_bytes > 0 && (row[0] != kWhite || std::memcmp(row, row + 1, whole_bytes - 1) != 0)) {
      return false;
    }
    if (odd_pixels > 0 && (row[whole_bytes] | kWhite >> odd_pixels) != kWhite) return false;
  }
  return true;
}

// The rows must hold some ink.
InclusiveRect MemoryRaster::FindInkColumns(int32_t top, int32_t bottom) const {
  std::vector<uint64_t> columns(CountWords(GetSourceRow(top, 0)));
  for (int32_t plane = 0; plane < planes_; ++plane) {
    for (int32_t y = top; y <= bottom; ++y) {
      const ByteView row = GetSourceRow(y, plane);
      for (size_t i = 0; i < columns.size(); ++i) columns[i] |= ~LoadPixels(row, i * 8);
    }
  }
  columns.back() &= ~uint64_t{0} << (columns.size() * kWordPixels - width_);

  int32_t first = 0;
  auto last = static_cast<int32_t>(columns.size() - 1);
  while (columns[first] == 0) ++first;
  while (columns[last] == 0) --last;
  return {first * kWordPixels + std::countl_zero(columns[first]), top,
          last * kWordPixels + (kWordPixels - 1 - std::countr_zero(columns[last])), bottom};
}

void MemoryRaster::RotateForOutput(TransformSystem system, Flags<RasterMirror> mirror,
                                   OPoint offset) {
  BuildRotatedRows((rotation_ + GetQuarterTurns(system) + GetQuarterTurns(mirror)) % 4);
  margins_ = {margins_.left + offset.x, std::max<int64_t>(margins_.right - offset.x, 0),
              margins_.top + offset.y, std::max<int64_t>(margins_.bottom - offset.y, 0)};
}

Margins MemoryRaster::GetRotatedMargins() const {
  if (rotation_ % 2 == 0) return margins_;
  return {margins_.top, margins_.bottom, margins_.right, margins_.left};
}

void MemoryRaster::BuildRotatedRows(uint32_t turns) {
  if (!top_row_) return;
  auto width = static_cast<int32_t>(width_ - margins_.left - margins_.right);
  auto rows = static_cast<int32_t>(height_ - margins_.top - margins_.bottom);
  if (turns % 2 == 1) std::swap(width, rows);
  rotated_.resize(CountRowBytes(width) * rows * planes_);
  rotated_width_ = width;
  rotated_rows_ = rows;
  rotated_row_bytes_ = CountRowBytes(width);
  for (int32_t plane = 0; plane < planes_; ++plane) {
    switch (turns) {
      case 0: CopyRows(plane); break;
      case 2: CopyRowsUpsideDown(plane); break;
      default: CopyColumns(plane, /*clockwise=*/turns == 3);
    }
  }
  FreeRows();
}

void MemoryRaster::CopyRows(int32_t plane) {
  const int64_t left = margins_.left;
  const int32_t width = rotated_width_;
  for (int32_t y = 0; y < rotated_rows_; ++y) {
    const ByteView source = GetSourceRow(static_cast<int32_t>(margins_.top) + y, plane);
    const ByteSpan target = EditRotatedRow(y, plane);
    for (int32_t x = 0; x < width; x += kWordPixels) {
      StorePixels(target, x / 8, ReadInk(source, left + x, width - x));
    }
  }
}

void MemoryRaster::CopyRowsUpsideDown(int32_t plane) {
  const int64_t end = width_ - margins_.right;
  const int32_t width = rotated_width_;
  for (int32_t y = 0; y < rotated_rows_; ++y) {
    const ByteView source = GetSourceRow(static_cast<int32_t>(margins_.top) + y, plane);
    const ByteSpan target = EditRotatedRow(rotated_rows_ - 1 - y, plane);
    for (int32_t x = 0; x < width; x += kWordPixels) {
      const int32_t count = std::min(width - x, kWordPixels);
      const uint64_t ink = ReadInk(source, end - x - count, count);
      StorePixels(target, x / 8, ReversePixels(ink) << (kWordPixels - count));
    }
  }
}

// Turned clockwise the columns are read upwards, and the first becomes the top row. Turned the
// other way they are read downwards, and it becomes the bottom row.
void MemoryRaster::CopyColumns(int32_t plane, bool clockwise) {
  const auto start = static_cast<int32_t>(clockwise ? height_ - 1 - margins_.bottom : margins_.top);
  const int32_t step = clockwise ? -1 : 1;
  for (int32_t x = 0; x < rotated_width_; x += kWordPixels) {
    const int32_t rows = std::min(rotated_width_ - x, kWordPixels);
    for (int32_t column = 0; column < rotated_rows_; column += kWordPixels) {
      const int32_t columns = std::min(rotated_rows_ - column, kWordPixels);
      PixelSquare square{};
      uint64_t any_ink = 0;
      for (int32_t i = 0; i < rows; ++i) {
        square[i] =
            ReadInk(GetSourceRow(start + (x + i) * step, plane), margins_.left + column, columns);
        any_ink |= square[i];
      }
      if (any_ink == 0) continue;
      TransposePixels(square);
      for (int32_t i = 0; i < columns; ++i) {
        const int32_t y = clockwise ? column + i : rotated_rows_ - 1 - column - i;
        StorePixels(EditRotatedRow(y, plane), x / 8, square[i]);
      }
    }
  }
}

void MemoryRaster::FreeRows() {
  own_rows_ = Bytes();
  top_row_ = nullptr;
}

int32_t MemoryRaster::AlignToByte(int32_t x) {
  const int32_t shift = x % 8;
  if (planes_ > 1 || shift == 0) return x;
  if (x < 0) return 0;

  // The rows grow whenever the width needs it, with or without ink there: the encodings take the
  // one from the other.
  const size_t row_bytes = CountRowBytes(rotated_width_ + shift);
  Bytes shifted(row_bytes * rotated_rows_);
  for (int32_t y = 0; y < rotated_rows_; ++y) {
    const ByteView source = GetRotatedRow(y);
    const ByteSpan target = ByteSpan(shifted).subspan(y * row_bytes, row_bytes);
    uint64_t carry = 0;
    for (size_t offset = 0; offset < row_bytes; offset += sizeof carry) {
      const uint64_t pixels = LoadPixels(source, offset);
      StorePixels(target, offset, carry | pixels >> shift);
      carry = pixels << (kWordPixels - shift);
    }
  }
  rotated_ = std::move(shifted);
  rotated_row_bytes_ = row_bytes;
  rotated_width_ += shift;
  return x - shift;
}

int32_t MemoryRaster::CountEqualRows(int32_t y, int32_t step, int32_t limit) const {
  limit = std::min(limit, step > 0 ? rotated_rows_ - y : y + 1);
  const ByteView row = GetRotatedRow(y);
  int32_t count = 1;
  while (count < limit &&
         std::memcmp(row.data(), GetRotatedRow(y + count * step).data(), row.size()) == 0) {
    ++count;
  }
  return count;
}

}  // namespace kestrun
