#pragma once

#include <string>
#include <utility>

#include "driver/core/base/fields/RecordHolders.h"
#include "driver/core/base/fields/prtfield.h"

namespace kestrun {

class RFIDSecuritySettings;

// Data that the printer writes to the label's tag.
class prtfield_RFID : public prtfield {
 public:
  // The holder must have a record.
  prtfield_RFID(RfidRecordHolder holder, FieldList& list)
      : prtfield(list), holder_(std::move(holder)) {}

  const RfidRecordHolder& GetRecord() const { return holder_; }
  const UTRFIDData& GetHead() const { return holder_.GetRecord()->head; }
  const std::string& GetData() const { return holder_.GetRecord()->text; }
  RFIDSecuritySettings& GetRfidSettings() const;

  bool IsVariableData() const { return GetHead().variable_data != 0; }
  bool IsSerializedData() const { return GetHead().serialized_data != 0; }
  // Whether what is written is to be protected.
  bool HasRecordFlag18() const { return GetHead().write_protect != 0; }
  bool IsEpcGen2Tag() const;
  bool IsIso15693Tag() const;
  // How much of the tag's memory precedes the data: the record's start position, and the blocks
  // that the tag keeps for itself.
  int32_t GetDataSize() const;
  bool IsLastOnPage() const;

 private:
  RfidRecordHolder holder_;
};

}  // namespace kestrun
