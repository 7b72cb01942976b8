#pragma once

#include "driver/core/base/fields/prtfield_barcode.h"
#include "driver/core/dpl/records/ExtFieldData.h"
#include "driver/core/dpl/records/barcode/BarCodeForm.h"
#include "driver/core/dpl/records/extfield.h"
#include "foundation/math/OPoint.h"

namespace kestrun {

// A bar code that the printer draws. One that DPL does not have writes nothing.
class field_barcode final : public prtfield_barcode, public extfield {
 public:
  field_barcode(BarCodeRecordHolder holder, FieldList& list);
  field_barcode(BarCode2DRecordHolder holder, FieldList& list);

  void Write(WritePass pass) override;
  uint32_t GetRecordLength() const override;

 private:
  void ApplyForm();
  // `anchor` counts from the top of the page; `shift` is added behind the mirroring.
  void Place(OPoint anchor, OPoint shift = {});
  void TranslateCode128Data();
  void WriteRecord(extstream& stream);

  ExtFieldData data_;
  BarCodeForm form_;
};

}  // namespace kestrun
