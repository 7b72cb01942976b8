/*
 * Copies an application's record for the next field, reading no further than its claimed size or
 * its real end, and replaces a set not yet taken.
 */
#include "driver/core/base/pdev/DriverLayer_Windows.h"

#include <algorithm>

#include "foundation/containers/ByteReader.h"

namespace kestrun {

void DriverLayer_Windows::SetSerializationParameters(ByteView record) {
  const size_t size = std::min<size_t>(ByteReader(record).PaddedAt<uint16_t>(0), record.size());
  serialization_ = std::make_shared<UTSerializationParameters>(
      ByteReader(record.first(size)).PaddedAt<UTSerializationParameters>(0));
}

}  // namespace kestrun
