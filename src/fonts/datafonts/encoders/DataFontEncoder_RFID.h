#pragma once

#include "fonts/datafonts/DataFont_RFID.h"
#include "fonts/datafonts/encoders/DataFontEncoder.h"
#include "fonts/datafonts/records/FieldRecord.h"

namespace kestrun {

// Turns a text into the data of an RFID tag, by the font's data format and data mode.
class DataFontEncoder_RFID : public DataFontEncoder {
 public:
  DataFontEncoder_RFID(const DataFont_RFID& font, std::string_view input)
      : DataFontEncoder(input), font_(font) {}

  // The tag's bytes as hexadecimal text.
  std::string Encode() const;
  OString GetEncodedText() const;
  FieldRecord<UTRFIDData> BuildEscapeRecord() const;

 private:
  const DataFont_RFID& font_;
};

}  // namespace kestrun
