#pragma once

#include "driver/core/base/cache/prtcachegfx.h"
#include "driver/core/base/raster/MemoryRaster.h"

namespace kestrun {

// The printed area of a page bitmap with its place on the label. Each time that it is added to a
// page it makes an image field.
class field_cache_image final : public prtcachegfx {
 public:
  // Takes the raster over and turns it for the printer.
  field_cache_image(MemoryRaster& raster, const prtdev& device);

  bool HasRaster() const { return raster_.GetRotatedRows() > 0; }
  void AlignPosition() override { position_.x = raster_.AlignToByte(position_.x); }
  OPoint GetPosition() const override { return position_; }
  void AddToPage(prtdev& device, OPoint position) override;

 private:
  MemoryRaster raster_;
  OPoint position_;
};

}  // namespace kestrun
