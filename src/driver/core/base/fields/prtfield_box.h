#pragma once

#include "driver/core/base/fields/ShapeRecords.h"
#include "driver/core/base/fields/prtfield.h"

namespace kestrun {

// A box, rounded box or ellipse, in the printer's coordinates and map units.
class prtfield_box : public prtfield {
 public:
  prtfield_box(const BoxRecord& record, FieldList& list) : prtfield(list), record_(record) {}

  const BoxRecord& GetRecord() const { return record_; }
  InclusiveRect GetBounds() const override;

 private:
  BoxRecord record_;
};

}  // namespace kestrun
