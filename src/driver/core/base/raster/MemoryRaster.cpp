#include "driver/core/base/raster/MemoryRaster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "driver/core/base/raster/PixelWords.h"
#include "driver/core/base/raster/QuarterTurns.h"

namespace kestrun {
namespace {

constexpr uint8_t kWhite = 0xFF;
// Enough to pass over a page's blank margin in a few looks, few enough that a block holding some
// ink costs little more to read again row by row.
constexpr int32_t kBlankBlockRows = 64;

// The ink of a source row from pixel `x` on, as set bits: `count` pixels of it, if a word has room.
inline uint64_t ReadInk(ByteView row, int64_t x, int32_t count) {
  const auto offset = static_cast<size_t>(x) / 8;
  const auto shift = static_cast<size_t>(x) % 8;
  const size_t next = offset + sizeof(uint64_t);
  uint64_t pixels = LoadPixels(row, offset) << shift;
  if (next < row.size()) pixels |= row[next] >> (8 - shift);
  return count >= kWordPixels ? ~pixels : ~(pixels | ~uint64_t{0} >> count);
}

inline uint64_t LoadWord(const uint8_t* bytes) {
  uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return __builtin_bswap64(word);
}

inline void StoreWord(uint8_t* bytes, uint64_t word) {
  word = __builtin_bswap64(word);
  std::memcpy(bytes, &word, sizeof word);
}

uint32_t GetQuarterTurns(Flags<RasterMirror> mirror) {
  if (mirror.Has(RasterMirror::HalfTurn)) return 2;
  if (mirror.Has(RasterMirror::QuarterTurn)) return 1;
  return mirror.Has(RasterMirror::ThreeQuarterTurn) ? 3 : 0;
}

}  // namespace

// The source rows' ink a word at a time, as set bits. A last word that the width does not fill is
// read by bytes, and its bits past the width are clear, whatever the surface holds there.
class MemoryRaster::InkWords {
 public:
  explicit InkWords(int32_t width)
      : whole_words_(static_cast<size_t>(width / kWordPixels)),
        tail_pixels_(width % kWordPixels),
        count_(whole_words_ + (tail_pixels_ > 0 ? 1 : 0)) {}

  size_t GetCount() const { return count_; }
  uint64_t ReadInk(const uint8_t* row, size_t index) const {
    return index < whole_words_ ? ~LoadWord(row + index * sizeof(uint64_t)) : ReadTail(row);
  }

 private:
  uint64_t ReadTail(const uint8_t* row) const {
    std::array<uint8_t, sizeof(uint64_t)> bytes{};
    std::memcpy(bytes.data(), row + whole_words_ * sizeof(uint64_t), CountRowBytes(tail_pixels_));
    return ~LoadWord(bytes.data()) & ~(~uint64_t{0} >> tail_pixels_);
  }

  size_t whole_words_;
  int32_t tail_pixels_;
  size_t count_;
};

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
  const int32_t top = FindInkRow(0, 1);
  if (top == height_) return false;
  const int32_t bottom = FindInkRow(height_ - 1, -1);

  const InclusiveRect ink = FindInkColumns(InkWords(width_), top, bottom);
  const InclusiveRect box{std::max(ink.left, clip.left), std::max(ink.top, clip.top),
                          std::min(ink.right, clip.right), std::min(ink.bottom, clip.bottom)};
  if (box.GetWidth() <= 0 || box.GetHeight() <= 0) return false;
  margins_ = {box.left, width_ - 1 - box.right, box.top, height_ - 1 - box.bottom};
  return true;
}

// Most rows of most pages are blank, so they are taken a block at a time: a block is blank if all
// its bytes are white, with what lies between its rows, and only one that is not is read row by
// row. Nothing compares bytes as fast as memcmp: they are all white if the first is and each
// equals the next.
int32_t MemoryRaster::FindInkRow(int32_t y, int32_t step) const {
  const int32_t end = step > 0 ? height_ : -1;
  while (y != end) {
    const int32_t rows = std::min(kBlankBlockRows, step > 0 ? height_ - y : y + 1);
    if (rows > 1 && IsWhiteBlock(step > 0 ? y : y - rows + 1, rows)) {
      y += rows * step;
      continue;
    }
    for (int32_t i = 0; i < rows; ++i, y += step) {
      if (!IsBlankRow(y)) return y;
    }
  }
  return end;
}

bool MemoryRaster::IsWhiteBlock(int32_t top, int32_t rows) const {
  const size_t bytes = static_cast<size_t>(rows - 1) * static_cast<size_t>(std::abs(stride_)) +
                       CountRowBytes(width_);
  const int32_t lowest = stride_ > 0 ? top : top + rows - 1;
  for (int32_t plane = 0; plane < planes_; ++plane) {
    const uint8_t* block = GetSourceRow(lowest, plane).data();
    if (block[0] != kWhite || std::memcmp(block, block + 1, bytes - 1) != 0) return false;
  }
  return true;
}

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

// The rows must hold some ink. Only the words left of the leftmost ink found so far, and right of
// the rightmost, can move the edges, so a row is read from each end only up to those.
InclusiveRect MemoryRaster::FindInkColumns(const InkWords& words, int32_t top,
                                           int32_t bottom) const {
  size_t first = words.GetCount() - 1;
  size_t last = 0;
  uint64_t first_ink = 0;
  uint64_t last_ink = 0;
  for (int32_t plane = 0; plane < planes_; ++plane) {
    for (int32_t y = top; y <= bottom; ++y) {
      const uint8_t* row = GetSourceRow(y, plane).data();
      for (size_t i = 0; i <= first; ++i) {
        const uint64_t ink = words.ReadInk(row, i);
        if (ink == 0) continue;
        first_ink = i < first ? ink : first_ink | ink;
        first = i;
        break;
      }
      for (size_t i = words.GetCount(); i-- > last;) {
        const uint64_t ink = words.ReadInk(row, i);
        if (ink == 0) continue;
        last_ink = i > last ? ink : last_ink | ink;
        last = i;
        break;
      }
    }
  }
  return {static_cast<int32_t>(first) * kWordPixels + std::countl_zero(first_ink), top,
          static_cast<int32_t>(last) * kWordPixels + (kWordPixels - 1 - std::countr_zero(last_ink)),
          bottom};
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

// Whole words go straight from byte to byte; only a row's last, partial word takes the general way.
void MemoryRaster::CopyRows(int32_t plane) {
  const int64_t left = margins_.left;
  const auto first_byte = static_cast<size_t>(left / 8);
  const auto shift = static_cast<uint32_t>(left % 8);
  const int32_t width = rotated_width_;
  const int32_t whole = width / kWordPixels * kWordPixels;
  for (int32_t y = 0; y < rotated_rows_; ++y) {
    const ByteView source = GetSourceRow(static_cast<int32_t>(margins_.top) + y, plane);
    const ByteSpan target = EditRotatedRow(y, plane);
    const uint8_t* from = source.data() + first_byte;
    uint8_t* to = target.data();
    if (shift == 0) {
      for (int32_t x = 0; x < whole; x += kWordPixels, from += 8, to += 8) {
        StoreWord(to, ~LoadWord(from));
      }
    } else {
      // A whole word with a shift ends in the byte after it, which lies inside the row.
      for (int32_t x = 0; x < whole; x += kWordPixels, from += 8, to += 8) {
        StoreWord(to, ~(LoadWord(from) << shift | from[8] >> (8 - shift)));
      }
    }
    if (whole < width) StorePixels(target, whole / 8, ReadInk(source, left + whole, width - whole));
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
