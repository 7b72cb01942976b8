/*
 * Keeps a graphic's bounds, checksum source and cache state; bounds are converted from dots when
 * set, so the field must already have a list with a device.
 */
#include "driver/core/base/fields/prtfield_image.h"

#include "foundation/math/Crc32.h"

namespace kestrun {

void prtfield_image::SetBounds(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  bounds_ = ClampBounds(DotsToMapUnits({x1, y1, x2, y2}));
}

uint32_t prtfield_image::GetChecksum() const { return Crc32Compute(data_); }

void prtfield_image::SetCache(CacheEngineBase& engine, std::shared_ptr<CacheRecord> record,
                              bool stored) {
  cache_engine_ = &engine;
  cache_record_ = std::move(record);
  already_stored_ = stored;
}

}  // namespace kestrun
