#pragma once

#include <string_view>
#include <utility>

#include "driver/core/base/fields/TextOutRecord.h"
#include "driver/core/base/fields/prtfield.h"

namespace kestrun {

// A text in one of the printer's fonts.
class prtfield_text : public prtfield {
 public:
  prtfield_text(TextOutRecord record, FieldList& list)
      : prtfield(list), record_(std::move(record)) {}

  const TextOutRecord& GetRecord() const { return record_; }

  bool IsText() const override { return true; }
  InclusiveRect GetBounds() const override;
  int32_t GetBoundsAdjustment() const override { return record_.descender; }

  // The magnification nearest to the font's scale among `allowed`, a list of values and ranges such
  // as "1-24" or "2,4,8".
  int32_t GetWidthMagnification(std::string_view allowed) const {
    return ChooseMagnification(allowed, record_.horizontal_scale);
  }
  int32_t GetHeightMagnification(std::string_view allowed) const {
    return ChooseMagnification(allowed, record_.vertical_scale);
  }
  static int32_t ChooseMagnification(std::string_view allowed, float scale);

 private:
  TextOutRecord record_;
};

}  // namespace kestrun
