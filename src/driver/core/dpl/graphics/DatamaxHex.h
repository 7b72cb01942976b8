#pragma once

#include "driver/core/dpl/graphics/Graphics.h"

namespace kestrun {

// An image as lines of hexadecimal text, from its bottom row to its top. The two forms differ in
// how they repeat a row.
class DatamaxHex : public Graphics {
 public:
  // A row record counts its bytes in two digits.
  static constexpr int32_t kMaxWidth = 255 * 8;

  // Without the line ends.
  static size_t EstimateSize(const MemoryRaster& raster);

  // Throws OException for an image wider than kMaxWidth.
  void Encode(MemoryRaster& raster) final;
  void Write(prtstream& stream) const final;
  std::string_view GetFormatDesignator() const final { return "AF"; }
  size_t GetDataSize() const final;

 protected:
  virtual void BuildRecords(const MemoryRaster& raster) = 0;
  void AddRowRecord(ByteView row);
  void AddRepeatRecord(int32_t count);
};

// Says before a row how often it is printed.
class DatamaxHexOldFormat final : public DatamaxHex {
  void BuildRecords(const MemoryRaster& raster) override;
};

// Says after a row how many more times it is printed.
class DatamaxHexNewFormat final : public DatamaxHex {
  void BuildRecords(const MemoryRaster& raster) override;
};

}  // namespace kestrun
