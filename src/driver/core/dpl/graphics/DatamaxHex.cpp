#include "driver/core/dpl/graphics/DatamaxHex.h"

#include <algorithm>
#include <array>

#include "driver/core/base/raster/MemoryRaster.h"
#include "driver/core/base/stream/prtstream.h"
#include "foundation/diagnostics/OException.h"
#include "foundation/text/HexDigits.h"
#include "platform/Errors.h"

namespace kestrun {
namespace {

constexpr std::string_view kRowRecord = "80";
constexpr std::string_view kRepeatRecord = "0000FF";
constexpr std::string_view kEndRecord = "FFFF";
constexpr int32_t kLargestCount = 255;

// A record: its kind, a count and the bytes that follow.
class HexRecord {
 public:
  static constexpr size_t GetSize(std::string_view kind, size_t bytes) {
    return kind.size() + 2 * (1 + bytes);
  }

  HexRecord(std::string_view kind, size_t count, ByteView bytes = {})
      : size_(GetSize(kind, bytes.size())) {
    uint8_t* end = std::copy(kind.begin(), kind.end(), text_.data());
    end = AppendDigits(end, static_cast<uint8_t>(count));
    for (const uint8_t byte : bytes) end = AppendDigits(end, byte);
  }
  ByteView GetText() const { return {text_.data(), size_}; }

 private:
  static uint8_t* AppendDigits(uint8_t* end, uint8_t byte) {
    *end++ = kHexDigits[byte >> 4];
    *end++ = kHexDigits[byte & 0xF];
    return end;
  }

  std::array<uint8_t, kRowRecord.size() + 2 * (1 + kLargestCount)> text_;
  size_t size_;
};

}  // namespace

// It counts as the new form does, which needs a record less for some runs of over 255 rows.
size_t DatamaxHex::EstimateSize(const MemoryRaster& raster) {
  size_t size = kEndRecord.size();
  for (int32_t y = 0; y < raster.GetRotatedRows();) {
    const int32_t count = raster.CountEqualRows(y, 1, 1 + kLargestCount);
    size += HexRecord::GetSize(kRowRecord, raster.GetRotatedBytesPerRow());
    if (count > 1) size += HexRecord::GetSize(kRepeatRecord, 0);
    y += count;
  }
  return size;
}

void DatamaxHex::Encode(MemoryRaster& raster) {
  raster.Rotate();
  FreeChunks();
  if (raster.GetRotatedWidth() > kMaxWidth) {
    throw OException(ERROR_NOT_SUPPORTED,
                     "The printer takes graphics only in hexadecimal form, and so none that are "
                     "wider than 2040 dots.");
  }
  BuildRecords(raster);
  AddChunk(AsBytes(kEndRecord));
}

// The line end after the last record is that of the download command.
void DatamaxHex::Write(prtstream& stream) const {
  for (size_t i = 0; i < GetChunkCount(); ++i) {
    if (i > 0) stream.EndLine();
    stream.WriteXmlEscaped(GetChunk(i));
  }
}

size_t DatamaxHex::GetDataSize() const {
  return GetChunkCount() == 0 ? 0 : GetChunkBytes() - kEndRecord.size();
}

void DatamaxHex::AddRowRecord(ByteView row) {
  AddChunk(HexRecord(kRowRecord, row.size(), row).GetText());
}

void DatamaxHex::AddRepeatRecord(int32_t count) {
  AddChunk(HexRecord(kRepeatRecord, count).GetText());
}

void DatamaxHexOldFormat::BuildRecords(const MemoryRaster& raster) {
  for (int32_t y = raster.GetRotatedRows() - 1; y >= 0;) {
    const int32_t count = raster.CountEqualRows(y, -1, kLargestCount);
    if (count > 1) AddRepeatRecord(count);
    AddRowRecord(raster.GetRotatedRow(y));
    y -= count;
  }
}

void DatamaxHexNewFormat::BuildRecords(const MemoryRaster& raster) {
  for (int32_t y = raster.GetRotatedRows() - 1; y >= 0;) {
    const int32_t count = raster.CountEqualRows(y, -1, 1 + kLargestCount);
    AddRowRecord(raster.GetRotatedRow(y));
    if (count > 1) AddRepeatRecord(count - 1);
    y -= count;
  }
}

}  // namespace kestrun
