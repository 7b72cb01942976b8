/*
 * Builds the record of a bar code from the encoded text and a copy of the font's block. Encode
 * comes first in both Build methods, because it completes the block, sets the font's size and
 * moves the placement that PlaceRecord reads at the end. Text with markup is merely expanded
 * there; other text is expanded, filtered and adjusted in length by Prepare, and then completed by
 * symbology with what the option bits say the printer wants to be given.
 */
#include "fonts/datafonts/encoders/DataFontEncoder_BarCode.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "fonts/datafonts/encoders/BarCodeFilter.h"
#include "fonts/datafonts/encoders/ByteText.h"
#include "fonts/datafonts/encoders/Code128.h"
#include "fonts/datafonts/encoders/SymbologyData.h"
#include "fonts/markup/Markup.h"
#include "foundation/math/Arithmetic.h"
#include "foundation/math/CheckDigits.h"
#include "model/PrinterModel.h"
#include "model/capabilities/CapabilitiesData.h"
#include "settings/printer/DriverSettings.h"
#include "settings/printer/FunctionCharacters.h"
#include "settings/printer/IncludedFileBudget.h"

namespace kestrun {
namespace {

using enum BarCodeSymbology;

// In hundredths: a wide element is 2.5 times a narrow one.
constexpr uint32_t kDefaultRatio = 250;
constexpr int16_t kMostCompactAztecLayers = 3;
constexpr int16_t kMostAztecLayers = 32;

// The result points at the budget, which must therefore outlive the encoder that keeps these
// options.
BarCodePrinterOptions ReadPrinterOptions(const PrinterModel& model, BarCodeSymbology symbology,
                                         IncludedFileBudget& included_files) {
  return {GetTableEntry(model.GetCapabilities(), symbology).options,
          DriverSettings(model.GetPrinterRegistry()).GetFunctionCharacter(), &included_files};
}

// Wider than the other encoders' test: any bracket behind a marker counts.
bool HasMarkup(std::string_view text) {
  return std::adjacent_find(text.begin(), text.end(), [](char marker, char bracket) {
           return IsMarkupMarker(marker) && bracket == '[';
         }) != text.end();
}

// The first of the letters a to d becomes both the start and the stop character, and each later
// one the stop character.
void TakeCodabarStartStop(std::string_view text, UTBarCodeData& block) {
  const std::string letters =
      KeepBytes(text, [](char c) { return IsByteInRange(ToUpperAscii(c), 'A', 'D'); });
  if (letters.empty()) return;
  // The two cases of a letter differ in this bit alone, so setting it turns "A" (0x41) into "a"
  // (0x61) and leaves "a" as it is.
  constexpr char kLowerCaseBit = 0x20;
  // From "A123B" the letters "AB" are kept, so the code starts with "a" and stops with "b"; a lone
  // "C" serves as both.
  block.start_character = letters.front() | kLowerCaseBit;
  block.stop_character = letters.back() | kLowerCaseBit;
}

// The bar heights that the postal services prescribe.
std::optional<int32_t> PostalHeightMils(BarCodeSymbology symbology) {
  // In thousandths of an inch, so 125 is an eighth of an inch. FixedRatio also takes a value here
  // as the sign of a postal symbology.
  switch (symbology) {
    case Postnet:
    case Planet: return 125;
    case RoyalMail:
    case AustralianPost: return 150;
    case USPS4State: return 182;
    default: return std::nullopt;
  }
}

// For the symbologies that leave a font no choice, of the ratio or of a check digit.
std::optional<uint32_t> FixedRatio(BarCodeSymbology symbology) {
  // This depends on the order of the enumeration: a symbology placed between these two gets the
  // ratio 2 as well.
  if (symbology >= UPCA && symbology <= Supplemental5) return 200;
  if (symbology == Code93 || symbology == Code128 || symbology == Telepen) return 200;
  if (PostalHeightMils(symbology)) return 300;
  return std::nullopt;
}

// Works on the record's copy of the block once the data is encoded, so the check digit set here
// neither stays in the font nor adds anything to the data.
void SetElementWidths(UTBarCodeData& head) {
  if (const std::optional<uint32_t> ratio = FixedRatio(head.symbology)) {
    head.SetRatio(*ratio);
    head.check_digit = 1;
  } else if (head.ratio_whole == 0) {
    head.SetRatio(kDefaultRatio);
  }
  head.narrow_space_width = head.narrow_width;
  // At the default ratio a narrow width of 4 gives 4 * 250 / 100 = 10.
  head.wide_width = static_cast<uint16_t>(MulDivInt(head.narrow_width, head.GetRatio(), 100));
  head.wide_space_width = head.wide_width;
}

void SetCompositeLengths(UT2DBarCodeData& block, size_t linear, size_t composite) {
  auto parameters = block.GetOptions<DataBarParameters>();
  parameters.linear_length = static_cast<uint16_t>(linear);
  parameters.composite_length = static_cast<uint16_t>(composite);
  block.SetOptions(parameters);
}

// A kind that the font states itself is kept, and a layer count outside 1 to 32 changes nothing.
// Otherwise 3 layers give the compact kind and 4 the full one.
void ChooseAztecKind(UT2DBarCodeData& block) {
  auto parameters = block.GetOptions<AztecParameters>();
  if (parameters.kind != AztecKind::BySizeValue) return;
  if (parameters.layers < 1 || parameters.layers > kMostAztecLayers) return;
  parameters.kind =
      parameters.layers <= kMostCompactAztecLayers ? AztecKind::Compact : AztecKind::Full;
  block.SetOptions(parameters);
}

}  // namespace

DataFontEncoder_BarCode::DataFontEncoder_BarCode(DataFont_BarCode& font, std::string_view input,
                                                 const DataFontPlacement& placement,
                                                 const PrinterModel& model,
                                                 IncludedFileBudget& included_files)
    : DataFontEncoder_BarCode(font, input, placement,
                              ReadPrinterOptions(model, font.GetSymbology(), included_files)) {}

// The placement is a copy that SetSizeAndPosition may move, while the font is the caller's own and
// is changed by encoding.
DataFontEncoder_BarCode::DataFontEncoder_BarCode(DataFont_BarCode& font, std::string_view input,
                                                 const DataFontPlacement& placement,
                                                 const BarCodePrinterOptions& printer)
    : DataFontEncoder(input),
      font_(font),
      symbology_(font.GetSymbology()),
      placement_(placement),
      printer_(printer) {}

template <typename Head>
FieldRecord<Head> DataFontEncoder_BarCode::PlaceRecord(Head head, std::string data) const {
  head.x = placement_.x;
  head.y = placement_.y;
  // Adds the font's own turn to that of the text: 3 and 2 quarter turns make 5, which is the same
  // as 1.
  head.rotation = static_cast<uint16_t>((placement_.rotation + head.rotation) % 4);
  return FieldRecord<Head>::Make(head, std::move(data));
}

FieldRecord<UTBarCodeData> DataFontEncoder_BarCode::BuildRecord() {
  // This precedes the copy of the block, because encoding can set the start and stop characters in
  // it and chooses the add-on digits.
  std::string data = Encode();
  UTBarCodeData head = font_.Get1DBlock();
  head.add_on_digits = add_on_digits_;
  if (const auto mils = PostalHeightMils(symbology_)) head.height = font_.MilsToDots(*mils);
  SetElementWidths(head);
  return PlaceRecord(head, std::move(data));
}

FieldRecord<UT2DBarCodeData> DataFontEncoder_BarCode::BuildShortRecord() {
  std::string data = Encode();
  UT2DBarCodeData head = font_.Get2DBlock();
  if (symbology_ == DataMatrix) {
    // The function code has gone into the data, and the printer chooses the size.
    auto parameters = head.GetOptions<DataMatrixParameters>();
    // Cleared in the copy alone, so Complete2DData still finds the function code in the font when
    // the next text comes.
    parameters.function_code = parameters.uses_function_code = 0;
    parameters.rows = parameters.columns = 0;
    head.SetOptions(parameters);
  } else if (symbology_ == RSS || symbology_ == Composite) {
    auto parameters = head.GetOptions<DataBarParameters>();
    parameters.linear_height = static_cast<uint16_t>(placement_.height);
    head.SetOptions(parameters);
  }
  return PlaceRecord(head, std::move(data));
}

std::string DataFontEncoder_BarCode::Encode() {
  // Needed even for an empty text, as a record is built from the block all the same.
  CompleteFontParameters();
  if (GetInput().empty()) return {};
  const bool has_markup = HasMarkup(GetInput());
  SetSizeAndPosition(has_markup);
  // Filtering or a check digit would work on the characters of the markup instead of the data that
  // replaces it.
  return has_markup ? Expand(GetInput()) : EncodeData();
}

void DataFontEncoder_BarCode::CompleteFontParameters() {
  UTBarCodeData& block = font_.Get1DBlock();
  if (symbology_ == Aztec) ChooseAztecKind(font_.Get2DBlock());
  // Clears the lengths of an earlier text, which would otherwise remain when this one is empty or
  // holds markup.
  if (symbology_ == Composite) SetCompositeLengths(font_.Get2DBlock(), 0, 0);
  if ((symbology_ == Interleaved2of5 || symbology_ == Industrial25) && block.check_digit != 0) {
    block.check_digit_shown = 1;
  }
}

std::string DataFontEncoder_BarCode::EncodeData() {
  if (symbology_ == Composite) return EncodeComposite();
  std::string data = Prepare(GetInput());
  return font_.IsTwoDimensional() ? Complete2DData(std::move(data))
                                  : Complete1DData(std::move(data));
}

// The two-dimensional part, behind the first "|", is sent as it was drawn.
std::string DataFontEncoder_BarCode::EncodeComposite() {
  const std::string_view input = GetInput();
  const size_t bar = input.find('|');
  // "123|ABC" splits into "123" and "ABC". Without a bar the whole text is linear, and a text that
  // begins with the bar gets "0" as its linear part.
  const std::string linear = Prepare(bar == 0 ? "0" : input.substr(0, bar));
  const std::string composite(bar == input.npos ? "" : input.substr(bar + 1));
  // The parts are joined without a separator, so these lengths tell where the first one ends. The
  // linear part is measured after Prepare, which can change it.
  SetCompositeLengths(font_.Get2DBlock(), linear.size(), composite.size());
  return linear + composite;
}

// A record's data cannot hold a NUL, so "^0" ends it.
std::string DataFontEncoder_BarCode::Expand(std::string_view text) const {
  std::string data = ExpandFunctionCharacters(text, printer_.function_character, font_.GetCharset(),
                                              printer_.included_files);
  data.resize(TextOf(data).size());
  return data;
}

// The order matters: expansion yields the characters to filter, function codes and Codabar letters
// are taken from the unfiltered text, and the add-on digits are chosen by the count of characters
// that remain.
std::string DataFontEncoder_BarCode::Prepare(std::string_view text) {
  UTBarCodeData& block = font_.Get1DBlock();
  BarCodeDataRules rules = {
      .symbology = symbology_,
      .code128_mode = block.GetCode128Mode(),
      .databar_type = font_.Get2DBlock().GetOptions<DataBarParameters>().type,
      .check_digit = block.check_digit != 0,
      .long_planet = printer_.symbology.Has(PlanetOption::Digits14),
  };
  std::string data = Expand(text);
  if (symbology_ == Code128) data = TranslateFunctionCodes(std::move(data), rules.code128_mode);
  if (symbology_ == Codabar) TakeCodabarStartStop(data, block);
  data = RemoveInvalidCharacters(data, rules);
  add_on_digits_ = ChooseAddOnDigits(symbology_, block.add_on_digits, data.size());
  rules.add_on_digits = add_on_digits_;
  return AdjustDataLength(std::move(data), rules);
}

std::string DataFontEncoder_BarCode::Complete1DData(std::string data) {
  const UTBarCodeData& block = font_.Get1DBlock();
  const OptionWord options = printer_.symbology;
  // Interleaved 2 of 5, MSI, UPC, EAN and Industrial 2 of 5 all say so with the same bit.
  const bool needs_check_digit = options.Has(CheckDigitOption::Required);
  switch (symbology_) {
    case Code39FullASCII:
      // The expansion comes before CompleteCode39, whose check character has to cover the
      // characters that are sent.
      return CompleteCode39(options.Has(Code39Option::NoFullASCII) ? ExpandCode39FullAscii(data)
                                                                   : data);
    case Code39: return CompleteCode39(data);
    case Code128:
      // The GS1 check digit is worked out on the plain text, before it turns into symbol
      // characters.
      return EncodeCode128(block.HasLeadingFnc1() ? AppendGs1CheckDigit(data) : data,
                           block.GetCode128Mode(), block.HasLeadingFnc1());
    case Codabar:
      return options.Has(CodabarOption::StartStopRequired) ? AddStartStopCharacters(data) : data;
    case Interleaved2of5:
    case Industrial25:
      // The printer must ask for the digit and the font must have it switched on; for MSI the
      // printer alone decides.
      return needs_check_digit && block.check_digit != 0 ? data + CheckDigitMod10(data) : data;
    case MSI: return needs_check_digit ? data + CheckDigitLuhn(data) : data;
    case UPCE:
      // Overwrites the first character and keeps the length, so the data must not be empty here.
      data.front() = '0';  // the number system
      [[fallthrough]];
    case UPCA:
    case EAN13:
    case EAN8: return needs_check_digit ? InsertUpcEanCheckDigit(data, symbology_) : data;
    default: return data;
  }
}

std::string DataFontEncoder_BarCode::Complete2DData(std::string data) const {
  const UT2DBarCodeData& block = font_.Get2DBlock();
  switch (symbology_) {
    case DataMatrix: {
      const auto parameters = block.GetOptions<DataMatrixParameters>();
      if (parameters.ecc != parameters.kEcc200 || parameters.uses_function_code == 0) return data;
      // Function code 1 puts "^1" in front of the data.
      return data.insert(0, {'^', static_cast<char>('0' + parameters.function_code)});
    }
    case QRCode:
    case MicroQRCode: return MarkQrCodeMode(data, block.GetOptions<QRCodeParameters>().mode);
    case MaxiCode:
      return block.GetOptions<MaxiCodeParameters>().IsStructuredCarrierMessage()
                 ? CompleteCarrierMessage(data)
                 : data;
    default: return data;
  }
}

std::string DataFontEncoder_BarCode::CompleteCode39(std::string data) {
  UTBarCodeData& block = font_.Get1DBlock();
  // The check character covers the data alone, so it is added before the "*" go round it: "A1"
  // sums to 10 + 1 = 11, which is "B", and becomes "*A1B*".
  if (block.check_digit != 0 && printer_.symbology.Has(Code39Option::CheckDigitRequired)) {
    data += CheckCharMod43(data);
  }
  block.start_character = block.stop_character = '*';
  return printer_.symbology.Has(Code39Option::StartStopRequired) ? AddStartStopCharacters(data)
                                                                 : data;
}

std::string DataFontEncoder_BarCode::AddStartStopCharacters(const std::string& data) {
  // Defaults are stored in the block and not just used here, so that the record names the same
  // characters as the data holds.
  UTBarCodeData& block = font_.Get1DBlock();
  // A Codabar font that was never given any would end the data with a NUL before it began.
  if (static_cast<char>(block.start_character) == '\0') block.start_character = 'a';
  if (static_cast<char>(block.stop_character) == '\0') block.stop_character = 'a';
  return static_cast<char>(block.start_character) + data + static_cast<char>(block.stop_character);
}

// The length of markup says nothing about that of the data which will replace it.
void DataFontEncoder_BarCode::SetSizeAndPosition(bool has_markup) {
  const int32_t height = placement_.height;
  int32_t width = font_.IsSizeStepSpecial() ? 1 : placement_.width;
  // This also replaces the width of 1 that a special size step has just been given.
  if (font_.IsNonGraphic() || has_markup) width = font_.ScaleBySizeStep(height);
  font_.SetScaledSize(width);
  font_.SetFontHeight(height);

  // Each call moves the stored placement, so running this twice for one encoder would shift the
  // bar code twice.
  const auto move_back = [this](int32_t dx, int32_t dy) {
    placement_.x = WrappingSub(placement_.x, dx);
    placement_.y = WrappingSub(placement_.y, dy);
  };
  // Tests the turn of the text without the font's own. With width 300 and height 100, a code at
  // (500, 400) goes to (500, 100), (200, 300) or (400, 400) for the rotations 1, 2 and 3.
  if (placement_.rotation == 1) move_back(0, width);
  if (placement_.rotation == 2) move_back(width, height);
  if (placement_.rotation == 3) move_back(height, 0);
}

}  // namespace kestrun
