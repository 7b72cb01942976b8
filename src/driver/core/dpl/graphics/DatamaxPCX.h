#pragma once

#include "driver/core/base/raster/PcxImageBuilder.h"
#include "driver/core/dpl/graphics/Graphics.h"

namespace kestrun {

// A PCX image, with its header.
class DatamaxPCX final : public Graphics {
 public:
  static size_t Measure(const MemoryRaster& raster) { return PcxImageBuilder::Measure(raster); }

  void Encode(MemoryRaster& raster) override { image_.Build(raster); }
  void Write(prtstream& stream) const override {
    image_.Write(stream, 0, image_.GetRowCount() - 1);
  }
  std::string_view GetFormatDesignator() const override { return "P"; }
  size_t GetDataSize() const override { return image_.GetDataSize() - sizeof(PcxHeader); }
  uint32_t GetChecksum() const override { return image_.GetChecksum(); }

 private:
  PcxImageBuilder image_;
};

}  // namespace kestrun
