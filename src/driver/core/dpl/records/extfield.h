#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "driver/core/base/fields/WritePass.h"

namespace kestrun {

class extstream;

// The DPL side of a field: what every record of a label format begins with. A position is in
// hundredths of an inch, and its row counts from the bottom of the label.
class extfield {
 public:
  virtual ~extfield() = default;

  // The rotation, the id and the multipliers, in the records pass only.
  virtual void WriteRecordHead(extstream& stream, WritePass pass) const;
  // What the record takes in the printer's memory when its format is stored.
  virtual uint32_t GetRecordLength() const { return 0; }

  // Data with a carriage return needs another terminator than the line end.
  static bool HasCarriageReturn(std::string_view text) {
    return text.find('\r') != std::string_view::npos;
  }

 protected:
  // Anticlockwise, as GDI counts them.
  void SetQuarterTurns(uint32_t turns);
  void SetFieldId(char id, std::string_view suffix = {});
  // For a bar code, the wide and the narrow bar.
  void SetMultipliers(int32_t width, int32_t height);
  // Neither goes below 0.
  void SetPosition(int32_t column, int32_t row);
  // Makes the field invert what lies beneath it.
  void SetFormatAttributeFlag(bool on) { inverts_ = on; }

  char GetFieldId() const { return field_id_; }
  int32_t GetColumn() const { return column_; }
  int32_t GetRow() const { return row_; }
  void WriteRecordPosition(extstream& stream) const;

 private:
  char rotation_ = '1';
  char field_id_ = 0;
  std::string id_suffix_;
  int32_t width_multiplier_ = 1;
  int32_t height_multiplier_ = 1;
  int32_t column_ = 0;
  int32_t row_ = 0;
  bool inverts_ = false;
};

}  // namespace kestrun
