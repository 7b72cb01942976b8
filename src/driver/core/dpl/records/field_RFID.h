#pragma once

#include <cstdint>
#include <string_view>

#include "driver/core/base/fields/prtfield_RFID.h"
#include "driver/core/dpl/records/ExtFieldData.h"
#include "driver/core/dpl/records/extfield.h"

namespace kestrun {

// A write to the label's tag. The tag's memory is written by a record of the label's format; the
// bytes for electronic article surveillance (AFI, DSFID, EAS) by commands ahead of the format.
class field_RFID final : public prtfield_RFID, public extfield {
 public:
  field_RFID(RfidRecordHolder holder, FieldList& list);

  void Write(WritePass pass) override;

 private:
  // Empty for a write to the tag's memory.
  std::string_view GetSurveillanceCommand() const;
  bool UsesPlainForm() const;
  int32_t GetAddress() const;

  void Prepare(extstream& stream);
  void WriteRecord(extstream& stream);
  void WriteSurveillanceCommands(extstream& stream);
  void WriteCommandHead(extstream& stream, std::string_view command, bool lock) const;

  ExtFieldData data_;
  int32_t retries_ = 0;
};

}  // namespace kestrun
