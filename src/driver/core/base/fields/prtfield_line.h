#pragma once

#include "driver/core/base/fields/ShapeRecords.h"
#include "driver/core/base/fields/prtfield.h"

namespace kestrun {

// A straight or diagonal line, in the printer's coordinates and map units.
class prtfield_line : public prtfield {
 public:
  prtfield_line(const LineRecord& record, FieldList& list) : prtfield(list), record_(record) {}

  const LineRecord& GetRecord() const { return record_; }
  int32_t GetEndX() const;
  int32_t GetEndY() const;

  bool IsLine() const override { return true; }
  InclusiveRect GetBounds() const override;
  // Empty for a line that is not diagonal.
  virtual InclusiveRect GetDiagonalBounds() const;

 private:
  LineRecord record_;
};

}  // namespace kestrun
