#include "driver/core/dpl/graphics/KestrunRLEX.h"

#include <algorithm>

#include "driver/core/base/raster/MemoryRaster.h"
#include "driver/core/base/raster/PixelWords.h"
#include "driver/core/base/stream/prtstream.h"

namespace kestrun {
namespace {

constexpr uint16_t kVersion = 1;

// The code of a piece is that of one byte, plus the number of further bytes.
struct Piece {
  uint8_t code;
  size_t longest;
};
constexpr Piece kZeros{0x00, 128};
constexpr Piece kCopies{0x80, 64};
constexpr Piece kLiterals{0xC0, 64};

uint8_t* AppendRun(uint8_t* end, uint8_t value, size_t count) {
  const Piece piece = value == 0 ? kZeros : kCopies;
  while (count > 0) {
    const size_t length = std::min(count, piece.longest);
    *end++ = static_cast<uint8_t>(piece.code + length - 1);
    if (value != 0) *end++ = value;
    count -= length;
  }
  return end;
}

uint8_t* AppendLiterals(uint8_t* end, ByteView bytes) {
  while (!bytes.empty()) {
    const size_t length = std::min(bytes.size(), kLiterals.longest);
    *end++ = static_cast<uint8_t>(kLiterals.code + length - 1);
    end = std::copy_n(bytes.data(), length, end);
    bytes = bytes.subspan(length);
  }
  return end;
}

// `record` must have room for two bytes for each of the row's.
ByteView BuildRecord(ByteView row, ByteSpan record) {
  uint8_t* end = record.data();
  while (!row.empty()) {
    const uint8_t value = row[0];
    size_t count = 1;
    while (count < row.size() && row[count] == value) ++count;
    if (count > 1 || (row.size() == 1 && value == 0)) {
      end = AppendRun(end, value, count);
    } else {
      count = FindRepeatedByteIndex(row);
      end = AppendLiterals(end, row.first(count));
    }
    row = row.subspan(count);
  }
  return {record.data(), end};
}

}  // namespace

size_t FindRepeatedByteIndex(ByteView bytes) {
  return static_cast<size_t>(std::adjacent_find(bytes.begin(), bytes.end()) - bytes.begin());
}

bool KestrunRLEX::EncodeWithinBudget(MemoryRaster& raster, size_t budget) {
  raster.Rotate();
  FreeChunks();
  row_bytes_ = static_cast<uint16_t>(raster.GetRotatedBytesPerRow());
  width_ = static_cast<uint16_t>(raster.GetRotatedWidth());

  Bytes changes(raster.GetRotatedBytesPerRow());
  Bytes record(2 * changes.size());
  ByteView above;
  for (int32_t y = 0; y < raster.GetRotatedRows(); ++y) {
    const ByteView row = raster.GetRotatedRow(y);
    for (size_t offset = 0; offset < row.size(); offset += sizeof(uint64_t)) {
      StorePixels(changes, offset, LoadPixels(row, offset) ^ LoadPixels(above, offset));
    }
    above = row;
    AddChunk(BuildRecord(changes, record));
    if (GetChunkBytes() > budget) {
      FreeChunks();
      break;
    }
  }
  return GetChunkCount() > 0;
}

void KestrunRLEX::Write(prtstream& stream) const {
  stream.WriteWord(kVersion);
  stream.WriteDword(static_cast<uint32_t>(GetChunkBytes()));
  stream.WriteDword(static_cast<uint32_t>(row_bytes_ * GetChunkCount()));
  stream.WriteWord(row_bytes_);
  stream.WriteWord(width_);
  for (size_t y = 0; y < GetChunkCount(); ++y) stream.Write(GetChunk(y));
}

}  // namespace kestrun
