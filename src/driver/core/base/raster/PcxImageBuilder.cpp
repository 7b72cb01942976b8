#include "driver/core/base/raster/PcxImageBuilder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "driver/core/base/raster/MemoryRaster.h"
#include "driver/core/base/stream/prtstream.h"
#include "foundation/math/Crc32.h"

namespace kestrun {
namespace {

constexpr uint8_t kRunMark = 0xC0;
constexpr size_t kLongestRun = 63;
constexpr int32_t kAnyNumber = std::numeric_limits<int32_t>::max();

size_t GetBytesPerLine(size_t row_bytes) { return row_bytes + row_bytes % 2; }

// Where the bytes equal to the one at `start` end, looked at eight at a time.
size_t FindRunEnd(ByteView row, size_t start) {
  constexpr uint64_t kEachByte = 0x0101'0101'0101'0101;
  const uint8_t value = row[start];
  const uint64_t same = kEachByte * value;
  size_t end = start + 1;
  for (; end + sizeof(uint64_t) <= row.size(); end += sizeof(uint64_t)) {
    uint64_t word = 0;
    std::memcpy(&word, row.data() + end, sizeof word);
    // The first byte in memory is the word's highest once it is read big end first.
    const uint64_t differences = __builtin_bswap64(word) ^ same;
    if (differences != 0) return end + static_cast<size_t>(std::countl_zero(differences)) / 8;
  }
  while (end < row.size() && row[end] == value) ++end;
  return end;
}

// Calls `emit(count, value)` for each run of the line, in which white is 1. A row of an odd number
// of bytes is followed by a 0 to make the line even.
template <typename Emit>
void ForEachRun(ByteView row, Emit emit) {
  const bool padded = GetBytesPerLine(row.size()) > row.size();
  bool pad_taken = !padded;
  for (size_t start = 0; start < row.size();) {
    const uint8_t dots = row[start];
    const size_t end = FindRunEnd(row, start);
    size_t count = end - start;
    if (end == row.size() && !pad_taken && dots == 0) {
      ++count;
      pad_taken = true;
    }
    for (; count > kLongestRun; count -= kLongestRun)
      emit(kLongestRun, static_cast<uint8_t>(~dots));
    emit(count, static_cast<uint8_t>(~dots));
    start = end;
  }
  if (!pad_taken) emit(1, uint8_t{0xFF});
}

// 1 if the run needs a count before its value, else 0. In a photograph that is a matter of chance,
// so nothing branches on it.
size_t CountMarks(size_t count, uint8_t value) {
  return static_cast<size_t>(count > 1) | static_cast<size_t>(value >= kRunMark);
}

// Appends the coded line to `coded`, which keeps room for the longest that a line can take.
void EncodeRow(ByteView row, Bytes& coded) {
  const size_t start = coded.size();
  coded.resize(start + 2 * GetBytesPerLine(row.size()));
  uint8_t* end = coded.data() + start;
  ForEachRun(row, [&end](size_t count, uint8_t value) {
    *end = static_cast<uint8_t>(kRunMark + count);
    end += CountMarks(count, value);
    *end++ = value;
  });
  coded.resize(static_cast<size_t>(end - coded.data()));
}

}  // namespace

void PcxImageBuilder::Build(MemoryRaster& raster) {
  raster.Rotate();
  const size_t line_bytes = GetBytesPerLine(raster.GetRotatedBytesPerRow());
  const auto rows = static_cast<size_t>(std::max(raster.GetRotatedRows(), 0));
  Bytes coded;
  std::vector<CodedRow> coded_rows;
  coded_rows.reserve(rows);
  size_t data_size = 0;
  for (int32_t y = 0; y < raster.GetRotatedRows();) {
    const int32_t count = raster.CountEqualRows(y, 1, kAnyNumber);
    const size_t start = coded.size();
    EncodeRow(raster.GetRotatedRow(y), coded);
    const CodedRow row{start, coded.size() - start};
    coded_rows.insert(coded_rows.end(), count, row);
    data_size += row.size * count;
    y += count;
  }
  coded_ = std::move(coded);
  rows_ = std::move(coded_rows);
  data_size_ = data_size;
  header_ = {};
  if (rows_.empty()) return;
  header_.x_max = static_cast<uint16_t>(raster.GetRotatedWidth() - 1);
  header_.bytes_per_line = static_cast<uint16_t>(line_bytes);
}

size_t PcxImageBuilder::Measure(const MemoryRaster& raster) {
  size_t size = sizeof(PcxHeader);
  for (int32_t y = 0; y < raster.GetRotatedRows();) {
    size_t length = 0;
    ForEachRun(raster.GetRotatedRow(y),
               [&length](size_t count, uint8_t value) { length += 1 + CountMarks(count, value); });
    const int32_t count = raster.CountEqualRows(y, 1, kAnyNumber);
    size += length * count;
    y += count;
  }
  return size;
}

ByteView PcxImageBuilder::GetRow(int32_t y) const {
  return ByteView(coded_).subspan(rows_[y].start, rows_[y].size);
}

size_t PcxImageBuilder::GetDataSize() const { return sizeof header_ + data_size_; }

uint32_t PcxImageBuilder::GetChecksum() const {
  Crc32 crc;
  for (int32_t y = 0; y < GetRowCount(); ++y) crc.Update(GetRow(y));
  return crc.GetValue();
}

void PcxImageBuilder::Write(prtstream& stream, int32_t first_row, int32_t last_row) const {
  PcxHeader header = header_;
  header.y_max = static_cast<uint16_t>(std::max(last_row - first_row, 0));
  stream.Write(BytesOf(header));
  for (int32_t y = first_row; y <= last_row; ++y) stream.Write(GetRow(y));
}

}  // namespace kestrun
