#pragma once

#include <string>

#include "driver/core/base/fields/prtfield_text.h"
#include "driver/core/dpl/records/ExtFieldData.h"
#include "driver/core/dpl/records/extfield.h"

namespace kestrun {

// A text in one of the printer's fonts. A font is chosen by six characters: its id, two places for
// the multipliers, and three for its size or name.
class field_text final : public prtfield_text, public extfield {
 public:
  field_text(const TextOutRecord& record, FieldList& list);

  void Write(WritePass pass) override;
  uint32_t GetRecordLength() const override;

 private:
  void ChooseFont(const OString& font, bool unicode);
  void ChooseSize();
  void Place(const OString& font);
  void WriteRecord(extstream& stream);

  ExtFieldData data_;
  std::string size_part_;
  std::string font_part_;  // between the position and the data
  bool double_byte_ = false;
  int32_t free_rotation_ = 0;  // in degrees, when that is no quarter turn
};

}  // namespace kestrun
