#pragma once

#include "driver/core/dpl/graphics/Graphics.h"

namespace kestrun {

// An image as runs of bytes, of which each row holds only what differs from the row above.
class KestrunRLEX final : public Graphics {
 public:
  // False, and nothing is kept, as soon as the rows, without the header, exceed `budget`.
  bool EncodeWithinBudget(MemoryRaster& raster, size_t budget);

  void Encode(MemoryRaster& raster) override { EncodeWithinBudget(raster, kNoBudget); }
  void Write(prtstream& stream) const override;
  std::string_view GetFormatDesignator() const override { return "Y"; }
  size_t GetDataSize() const override { return GetChunkBytes(); }

 private:
  uint16_t row_bytes_ = 0;
  uint16_t width_ = 0;
};

// The number of bytes before the first two equal neighbours, or of all if there are none.
size_t FindRepeatedByteIndex(ByteView bytes);

}  // namespace kestrun
