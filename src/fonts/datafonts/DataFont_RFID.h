#pragma once

#include "fonts/datafonts/DataFont.h"
#include "fonts/datafonts/records/UTRFIDData.h"

namespace kestrun {

// A data font whose text is written to the label's RFID tag.
class DataFont_RFID : public DataFont {
 public:
  DataFont_RFID();

  ByteView GetParameters() const override { return BytesOf(block_); }
  const UTRFIDData& GetBlock() const { return block_; }
  // Takes a stored block. False when it is cut short or too large.
  bool SetHeader(ByteView stored);

  // The entry of the model's RFID capabilities that describes the font's tags.
  RFIDTagFamily GetTagTypeGroup() const;
  // A change of the code also sets the data mode, where the code implies one.
  void SetTagType(uint32_t code);

  OString GetDataFormat() const;
  // Keeps the first 127 characters.
  void SetDataFormat(std::string_view format);
  RFIDDataMode GetDataMode() const { return block_.data_mode; }
  void SetDataMode(RFIDDataMode mode) { block_.data_mode = mode; }

 private:
  UTRFIDData block_ = {};
};

}  // namespace kestrun
