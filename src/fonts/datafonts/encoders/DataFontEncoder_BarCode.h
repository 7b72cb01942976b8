#pragma once

#include "fonts/datafonts/DataFontPlacement.h"
#include "fonts/datafonts/DataFont_BarCode.h"
#include "fonts/datafonts/encoders/DataFontEncoder.h"
#include "fonts/datafonts/records/FieldRecord.h"
#include "model/capabilities/OptionWord.h"

namespace kestrun {

class IncludedFileBudget;

// What the printer and the job contribute to the encoding of a bar code.
struct BarCodePrinterOptions {
  OptionWord symbology;  // the option bits of the model's entry for the font's symbology
  char function_character = '^';
  // What the job's command text may still include; without it, each text has a budget of its own.
  IncludedFileBudget* included_files = nullptr;
};

// Turns one text into the record of a bar code: the data is filtered and rewritten for the font's
// symbology, and given what the printer does not add itself. The encoder writes into the font's
// block, so a Codabar text without start and stop letters gets those of the text before it.
class DataFontEncoder_BarCode : public DataFontEncoder {
 public:
  DataFontEncoder_BarCode(DataFont_BarCode& font, std::string_view input,
                          const DataFontPlacement& placement, const PrinterModel& model,
                          IncludedFileBudget& included_files);
  DataFontEncoder_BarCode(DataFont_BarCode& font, std::string_view input,
                          const DataFontPlacement& placement, const BarCodePrinterOptions& printer);

  // For a one-dimensional font and for a two-dimensional one. Call one of them, once.
  FieldRecord<UTBarCodeData> BuildRecord();
  FieldRecord<UT2DBarCodeData> BuildShortRecord();

 private:
  std::string Encode();
  std::string EncodeData();
  std::string EncodeComposite();
  void CompleteFontParameters();
  std::string Expand(std::string_view text) const;
  std::string Prepare(std::string_view text);
  std::string Complete1DData(std::string data);
  std::string Complete2DData(std::string data) const;
  std::string CompleteCode39(std::string data);
  std::string AddStartStopCharacters(const std::string& data);
  void SetSizeAndPosition(bool has_markup);

  template <typename Head>
  FieldRecord<Head> PlaceRecord(Head head, std::string data) const;

  DataFont_BarCode& font_;
  BarCodeSymbology symbology_;
  DataFontPlacement placement_;
  BarCodePrinterOptions printer_;
  uint16_t add_on_digits_ = 0;
};

}  // namespace kestrun
