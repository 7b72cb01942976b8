#pragma once

#include "driver/core/base/fields/prtfield_box.h"
#include "driver/core/dpl/records/ShapeField.h"

namespace kestrun {

// The outline of a box. DPL has neither round corners nor a fill.
class field_box final : public prtfield_box, public ShapeField {
 public:
  field_box(const BoxRecord& record, FieldList& list);

  void Write(WritePass pass) override;
  uint32_t GetRecordLength() const override { return 29; }

 private:
  int32_t width_;
  int32_t height_;
  int32_t thickness_;
};

}  // namespace kestrun
