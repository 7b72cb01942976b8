#include "driver/core/base/raster/PcxImageBuilder.h"

#include <algorithm>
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

// Calls `emit(count, value)` for each run of the line, in which white is 1.
template <typename Emit>
void ForEachRun(ByteView row, Emit emit) {
  uint8_t dots = row[0];
  size_t count = 0;
  const auto add = [&](uint8_t next) {
    if (next != dots || count == kLongestRun) {
      emit(count, static_cast<uint8_t>(~dots));
      dots = next;
      count = 0;
    }
    ++count;
  };
  for (const uint8_t next : row) add(next);
  if (GetBytesPerLine(row.size()) > row.size()) add(0);
  emit(count, static_cast<uint8_t>(~dots));
}

// 1 if the run needs a count before its value, else 0. In a photograph that is a matter of chance,
// so nothing branches on it.
size_t CountMarks(size_t count, uint8_t value) {
  return static_cast<size_t>(count > 1) | static_cast<size_t>(value >= kRunMark);
}

// `scratch` must have room for two bytes for each of the line's.
Bytes EncodeRow(ByteView row, ByteSpan scratch) {
  uint8_t* end = scratch.data();
  ForEachRun(row, [&end](size_t count, uint8_t value) {
    *end = static_cast<uint8_t>(kRunMark + count);
    end += CountMarks(count, value);
    *end++ = value;
  });
  return Bytes(scratch.data(), end);
}

}  // namespace

void PcxImageBuilder::Build(MemoryRaster& raster) {
  raster.Rotate();
  const size_t line_bytes = GetBytesPerLine(raster.GetRotatedBytesPerRow());
  Bytes scratch(2 * line_bytes);
  std::vector<Bytes> rows;
  rows.reserve(raster.GetRotatedRows());
  for (int32_t y = 0; y < raster.GetRotatedRows();) {
    const int32_t count = raster.CountEqualRows(y, 1, kAnyNumber);
    rows.insert(rows.end(), count, EncodeRow(raster.GetRotatedRow(y), scratch));
    y += count;
  }
  rows_ = std::move(rows);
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

size_t PcxImageBuilder::GetDataSize() const {
  size_t size = sizeof header_;
  for (const Bytes& row : rows_) size += row.size();
  return size;
}

uint32_t PcxImageBuilder::GetChecksum() const {
  Crc32 crc;
  for (const Bytes& row : rows_) crc.Update(row);
  return crc.GetValue();
}

void PcxImageBuilder::Write(prtstream& stream, int32_t first_row, int32_t last_row) const {
  PcxHeader header = header_;
  header.y_max = static_cast<uint16_t>(std::max(last_row - first_row, 0));
  stream.Write(BytesOf(header));
  for (int32_t y = first_row; y <= last_row; ++y) stream.Write(rows_[y]);
}

}  // namespace kestrun
