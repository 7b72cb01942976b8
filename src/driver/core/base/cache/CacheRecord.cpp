/*
 * Identifies a cache record for applications and converts it to and from the narrower form in
 * which the settings keep it; only the fields of that form survive a save, so a format's body does
 * not.
 */
#include "driver/core/base/cache/CacheRecord.h"

#include "driver/core/base/fields/prtfield_image.h"
#include "foundation/math/Crc32.h"

namespace kestrun {

uint32_t CacheRecord::GetKey() const {
  return Crc32()
      .UpdateWord(static_cast<uint16_t>(GetKind()))
      .UpdateDword(static_cast<uint32_t>(id))
      .UpdateDword(location)
      .GetValue();
}

void CacheRecord::SetFromImage(const prtfield_image& image) {
  size = image.GetDataSize();
  checksum = image.GetChecksum();
}

// The 16-bit values come back unsigned, so a record that was in use or temporary is then neither.
void CacheRecord::Load(const CacheRecordStorage& stored) {
  size = stored.size;
  location = stored.location;
  id = stored.id;
  age = stored.age;
  use = stored.use;
  locked = stored.locked != 0;
  keep = stored.keep != 0;
  checksum = stored.checksum;
}

// Ids, ages and uses are cut to 16 bits: a `use` of -1 is stored as 65535, and Load returns 65535.
CacheRecordStorage CacheRecord::ToStorage() const {
  return {.size = size,
          .location = location,
          .id = static_cast<uint16_t>(id),
          .age = static_cast<uint16_t>(age),
          .use = static_cast<uint16_t>(use),
          .locked = locked,
          .keep = keep,
          .checksum = checksum};
}

}  // namespace kestrun
