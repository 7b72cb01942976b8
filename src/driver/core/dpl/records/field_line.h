#pragma once

#include "driver/core/base/fields/prtfield_line.h"
#include "driver/core/dpl/records/ShapeField.h"

namespace kestrun {

// A straight line, or a diagonal one as a filled polygon of four corners.
class field_line final : public prtfield_line, public ShapeField {
 public:
  field_line(const LineRecord& record, FieldList& list);

  void Write(WritePass pass) override;
  uint32_t GetRecordLength() const override { return 23; }

 private:
  void WritePolygon(extstream& stream) const;

  int32_t width_;
  int32_t height_;
  OPoint end_;  // the column and row at which a diagonal line ends
};

}  // namespace kestrun
