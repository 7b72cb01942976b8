#pragma once

#include <memory>

#include "driver/core/base/fields/prtfield_image.h"
#include "driver/core/dpl/graphics/Graphics.h"
#include "driver/core/dpl/records/extfield.h"
#include "foundation/math/OPoint.h"

namespace kestrun {

class MemoryRaster;

// A graphic: its download into the printer's memory, and the record that prints it from there. It
// writes nothing until the cache engine has given it a name.
class field_image final : public prtfield_image, public extfield {
 public:
  // `position` is the image's bottom left corner, in dots from the label's.
  field_image(MemoryRaster& raster, FieldList& list, OPoint position);

  void Write(WritePass pass) override;
  uint32_t GetDataSize() const override { return memory_size_; }
  uint32_t GetChecksum() const override { return graphic_->GetChecksum(); }
  uint32_t GetRecordLength() const override { return 20; }

 private:
  void Download();
  void WriteRecord();
  std::string GetName() const;

  std::unique_ptr<Graphics> graphic_;
  uint32_t memory_size_;
  int32_t lead_in_bytes_;
};

}  // namespace kestrun
