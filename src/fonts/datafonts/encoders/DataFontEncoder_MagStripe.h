#pragma once

#include "fonts/datafonts/DataFont_MagStripe.h"
#include "fonts/datafonts/encoders/DataFontEncoder.h"
#include "fonts/datafonts/records/FieldRecord.h"

namespace kestrun {

// Turns a text into the data of the font's track, dropping what the track cannot hold.
class DataFontEncoder_MagStripe : public DataFontEncoder {
 public:
  DataFontEncoder_MagStripe(const DataFont_MagStripe& font, std::string_view input)
      : DataFontEncoder(input), font_(font) {}

  std::string Encode() const;
  FieldRecord<UTMagStripeData> BuildEscapeRecord() const;

 private:
  const DataFont_MagStripe& font_;
};

}  // namespace kestrun
