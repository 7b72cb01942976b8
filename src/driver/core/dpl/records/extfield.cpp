/*
 * Keeps the attributes that begin a DPL record and writes them to the stream. The setters only
 * store values; WriteRecordHead and WriteRecordPosition send them later, so a field must be set up
 * before its records pass.
 */
#include "driver/core/dpl/records/extfield.h"

#include <algorithm>

#include "driver/core/dpl/stream/extstream.h"

namespace kestrun {

void extfield::WriteRecordHead(extstream& stream, WritePass pass) const {
  if (pass != WritePass::Records) return;
  stream.WriteFormatAttribute(inverts_ ? FormatAttribute::Xor : FormatAttribute::Transparent);
  stream.WriteChar(rotation_).WriteChar(field_id_).WriteString(id_suffix_);
  stream.WriteRadixDigit(width_multiplier_);
  stream.WriteRadixDigit(height_multiplier_);
  // The length comes from the virtual GetRecordLength, so a derived field reports its own size
  // here.
  stream.AddRecordBytes(GetRecordLength());
}

// DPL numbers its rotations clockwise, from 1.
void extfield::SetQuarterTurns(uint32_t turns) { rotation_ = "1432"[turns % 4]; }

void extfield::SetFieldId(char id, std::string_view suffix) {
  field_id_ = id;
  id_suffix_ = suffix;
}

void extfield::SetMultipliers(int32_t width, int32_t height) {
  width_multiplier_ = width;
  height_multiplier_ = height;
}

void extfield::SetPosition(int32_t column, int32_t row) {
  // A negative column or row becomes 0, so -5 is written as 0.
  column_ = std::max(column, 0);
  row_ = std::max(row, 0);
}

void extfield::WriteRecordPosition(extstream& stream) const { stream.WritePosition(column_, row_); }

}  // namespace kestrun
