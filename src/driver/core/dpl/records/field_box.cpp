#include "driver/core/dpl/records/field_box.h"

#include <algorithm>

#include "driver/core/dpl/stream/extstream.h"

namespace kestrun {

field_box::field_box(const BoxRecord& record, FieldList& list)
    : prtfield_box(record, list),
      width_(static_cast<int16_t>(record.width)),
      height_(static_cast<int16_t>(record.height)),
      thickness_(std::max<int32_t>(static_cast<int16_t>(record.thickness), 1)) {
  PlaceShape(AsDpl(GetStream()), {record.x, record.y}, width_, record.color);
}

void field_box::Write(WritePass pass) {
  if (pass != WritePass::Records) return;
  WriteShapeRecord(AsDpl(GetStream()), 'B', {width_, height_, thickness_, thickness_});
}

}  // namespace kestrun
