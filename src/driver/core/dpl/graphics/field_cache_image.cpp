#include "driver/core/dpl/graphics/field_cache_image.h"

#include "driver/core/base/cache/CacheEngineBase.h"
#include "driver/core/base/geometry/ImagePlacement.h"
#include "driver/core/base/prtdev.h"
#include "driver/core/dpl/graphics/field_image.h"

namespace kestrun {

field_cache_image::field_cache_image(MemoryRaster& raster, const prtdev& device) {
  raster.TakeOver(raster_);
  raster_.RotateForOutput(device.GetModel().GetTransformSystem());
  const ImagePlacement placement(device, raster_.GetMargins(),
                                 {raster_.GetRotatedWidth(), raster_.GetRotatedRows()});
  position_ = {placement.GetX(), placement.GetY()};
}

// The cache comes last: it must not count a graphic as stored that no field is going to download.
void field_cache_image::AddToPage(prtdev& device, OPoint position) {
  auto field =
      std::make_unique<field_image>(raster_, device.GetFieldList(CardSide::Front), position);
  field_image& image = *field;
  device.AddPageField(std::move(field), CardSide::Front);
  device.GetCacheEngine()->CacheGraphic(device.GetStream(), image, static_cast<int32_t>(GetId()));
}

}  // namespace kestrun
