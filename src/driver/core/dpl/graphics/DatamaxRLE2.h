#pragma once

#include <array>

#include "driver/core/dpl/graphics/Graphics.h"

namespace kestrun {

// An image as runs of pixels, each row from right to left and with a count of its repeats.
class DatamaxRLE2 final : public Graphics {
 public:
  // False, and nothing is kept, as soon as the header and the data prove larger than `budget`.
  bool EncodeWithinBudget(MemoryRaster& raster, size_t budget);

  void Encode(MemoryRaster& raster) override { EncodeWithinBudget(raster, kNoBudget); }
  void Write(prtstream& stream) const override;
  std::string_view GetFormatDesignator() const override { return "R"; }
  size_t GetDataSize() const override { return GetChunkBytes(); }
  uint32_t GetChecksum() const override;

 private:
  // Its numbers are big-endian.
  struct Header {
    std::array<uint8_t, 4> format = {0x00, 0x04, 0x00, 0x01};
    uint16_t rows = 0;
    uint16_t width = 0;
    uint32_t size = 0;  // of itself and the row records
  };
  static_assert(sizeof(Header) == 12);

  Header header_;
};

}  // namespace kestrun
