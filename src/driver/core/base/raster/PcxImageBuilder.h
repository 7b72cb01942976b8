#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/containers/Bytes.h"

namespace kestrun {

class MemoryRaster;
class prtstream;

// The start of a black and white PCX image.
struct PcxHeader {
  uint8_t maker = 10;
  uint8_t version = 5;
  uint8_t run_length_coded = 1;
  uint8_t bits_per_pixel = 1;
  uint16_t x_min = 0;
  uint16_t y_min = 0;
  uint16_t x_max = 0;
  uint16_t y_max = 0;
  uint16_t dpi_x = 300;  // whatever the printer's is: it prints dot for dot
  uint16_t dpi_y = 300;
  std::array<uint8_t, 48> palette = {0, 0, 0, 255, 255, 255};
  uint8_t reserved = 0;
  uint8_t planes = 1;
  uint16_t bytes_per_line = 2;  // always even
  uint16_t palette_kind = 1;
  std::array<uint8_t, 58> filler = {};
};
static_assert(sizeof(PcxHeader) == 128);
static_assert(offsetof(PcxHeader, palette) == 16);
static_assert(offsetof(PcxHeader, bytes_per_line) == 66);

// Makes a PCX image of the rotated rows of a raster's first plane. Sizes include the header.
class PcxImageBuilder {
 public:
  // Rotates the raster if that has not been done.
  void Build(MemoryRaster& raster);
  // The size that Build would give, at no cost in memory.
  static size_t Measure(const MemoryRaster& raster);

  int32_t GetRowCount() const { return static_cast<int32_t>(rows_.size()); }
  size_t GetDataSize() const;
  // Of the rows alone.
  uint32_t GetChecksum() const;
  // Writes these rows as an image of their own.
  void Write(prtstream& stream, int32_t first_row, int32_t last_row) const;

 private:
  struct CodedRow {
    size_t start = 0;
    size_t size = 0;
  };

  ByteView GetRow(int32_t y) const;

  PcxHeader header_;
  // The coded rows one after another; rows that are alike share their bytes.
  Bytes coded_;
  std::vector<CodedRow> rows_;
  size_t data_size_ = 0;
};

}  // namespace kestrun
