// The forms of the two-dimensional symbologies.
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "driver/core/base/fields/prtfield_barcode.h"
#include "driver/core/dpl/model/extmodel.h"
#include "driver/core/dpl/records/barcode/BarCodeForm.h"
#include "driver/core/dpl/records/barcode/MaxiCodeMessage.h"
#include "driver/core/dpl/records/barcode/QrData.h"
#include "driver/core/dpl/stream/extstream.h"
#include "foundation/math/Arithmetic.h"

namespace kestrun {
namespace {

// The base of every form here that is not empty. What a caller does not set afterwards keeps its
// default, so the height stays 0 and the record's own data is used.
BarCodeForm MakeSquareModuleForm(std::string_view id, int32_t module_width) {
  BarCodeForm form;
  form.id = id;
  form.widths = {module_width, module_width};
  return form;
}

// ---- PDF417 and MicroPDF417 ----

BarCodeForm MakeStackedForm(std::string_view id, const UT2DBarCodeData& head) {
  BarCodeForm form = MakeSquareModuleForm(id, head.module_width);
  // The bars are as high as one row, and `narrow` carries that height as the module's second
  // dimension: a module of 3 dots with a row factor of 4 gives 12. The product is taken in 64
  // bits, so that a large factor saturates instead of overflowing.
  form.height = form.widths.narrow =
      SaturateToInt(int64_t{head.module_width} * head.GetOptions<PDF417Parameters>().row_factor);
  return form;
}

BarCodeForm MakePdf417Form(const UT2DBarCodeData& head, const extmodel& model) {
  constexpr int32_t kDefaultSecurityLevel = 2;
  constexpr const char* kDefaultAspectRatio = "00";
  const auto options = head.GetOptions<PDF417Parameters>();
  // A negative level means that none was chosen, while 0 is a level of its own and is kept.
  const int32_t security =
      options.security_level < 0 ? kDefaultSecurityLevel : options.security_level;
  BarCodeForm form = MakeStackedForm("z", head);
  // The fields have fixed widths and no separators, so their order and digit counts must stay as
  // they are. An untruncated symbol with the default level and 5 columns gives "F", "2", "00",
  // "00" and "05". The row count is passed on for BPLA only; other dialects get 0 there.
  form.parameters = (options.truncated != 0 ? 'T' : 'F') + FormatFixedNumber(security, 1) +
                    kDefaultAspectRatio +
                    FormatFixedNumber(model.IsSNBCBPLA() ? options.rows : 0, 2) +
                    FormatFixedNumber(options.columns, 2);
  return form;
}

// The heights that a MicroPDF417 of one to four columns can have.
constexpr uint8_t kOneColumnRows[] = {11, 14, 17, 20, 24, 28};
constexpr uint8_t kTwoColumnRows[] = {8, 11, 14, 17, 20, 23, 26};
constexpr uint8_t kThreeColumnRows[] = {6, 8, 10, 12, 15, 20, 26, 32, 38, 44};
constexpr uint8_t kFourColumnRows[] = {4, 6, 8, 10, 12, 15, 20, 26, 32, 38, 44};
// Indexed by the column count less one. Each list has to stay in ascending order, since its last
// entry is taken as the most rows and an entry's place is what the printer is sent.
constexpr std::array<std::span<const uint8_t>, 4> kMicroPdf417Rows = {
    kOneColumnRows, kTwoColumnRows, kThreeColumnRows, kFourColumnRows};

// No row count means the most, and one that does not exist the fewest.
int32_t GetMicroPdf417RowIndex(size_t columns, uint16_t rows) {
  // More than four columns have no list. `columns` must not be 0, as the subscript below would
  // wrap round; MakeMicroPdf417Form replaces 0 beforehand.
  if (columns > kMicroPdf417Rows.size()) return 0;
  const std::span<const uint8_t> counts = kMicroPdf417Rows[columns - 1];
  // With two columns, 17 rows give index 3, no row count stands for 26 and gives 6, and 18 is not
  // in the list and gives 0.
  const auto found = std::find(counts.begin(), counts.end(), rows != 0 ? rows : counts.back());
  return found != counts.end() ? static_cast<int32_t>(found - counts.begin()) : 0;
}

BarCodeForm MakeMicroPdf417Form(const UT2DBarCodeData& head) {
  const auto options = head.GetOptions<PDF417Parameters>();
  // Without a column count the widest form, of four columns, is taken.
  const size_t columns = options.columns != 0 ? options.columns : kMicroPdf417Rows.size();
  BarCodeForm form = MakeStackedForm("W1z", head);
  // The row index is written as a single character although the four-column list reaches index 10,
  // hence the radix digit.
  form.parameters = FormatFixedNumber(static_cast<int32_t>(columns), 1) +
                    GetRadixDigit(GetMicroPdf417RowIndex(columns, options.rows)) + "000";
  return form;
}

// ---- Data Matrix, MaxiCode, QR Code and Aztec ----

// 0 leaves the size to the printer.
int32_t RoundUpDataMatrixSize(uint16_t modules) {
  constexpr std::array kSizes = {0,  10, 12, 14, 16, 18, 20, 22, 24,  26,  32,  36, 40,
                                 44, 48, 52, 64, 72, 80, 88, 96, 104, 120, 132, 144};
  // The search leaves out the last entry, so that anything above 132 ends on 144 and the result
  // can always be dereferenced. 0 stays 0, 11 becomes 12 and 500 becomes 144. The sizes must stay
  // sorted for this.
  return *std::lower_bound(kSizes.begin(), kSizes.end() - 1, modules);
}

BarCodeForm MakeDataMatrixForm(const UT2DBarCodeData& head) {
  const auto options = head.GetOptions<DataMatrixParameters>();
  // ECC 200 and data with a function code are sent format 0, whatever format the options ask for.
  const bool automatic_format = options.ecc == options.kEcc200 || options.function_code != 0 ||
                                options.uses_function_code != 0;
  BarCodeForm form = MakeSquareModuleForm("W1c", head.module_width);
  form.parameters = FormatFixedNumber(options.ecc, 3) +
                    FormatFixedNumber(automatic_format ? 0 : options.format, 1) +
                    FormatFixedNumber(RoundUpDataMatrixSize(options.rows), 3) +
                    FormatFixedNumber(RoundUpDataMatrixSize(options.columns), 3);
  return form;
}

BarCodeForm MakeMaxiCodeForm(const prtfield_barcode& field) {
  const UT2DBarCodeData& head = *field.Get2DHead();
  const auto options = head.GetOptions<MaxiCodeParameters>();
  BarCodeForm form = MakeSquareModuleForm("u", head.module_width);
  // Only a structured carrier message is rebuilt from the application data; in other modes the
  // record's own data is printed.
  if (options.IsStructuredCarrierMessage()) {
    form.data =
        field.KeepAsData(MaxiCodeMessage(field.GetApplicationData(), options.mode).FormatForDpl());
  }
  return form;
}

std::string GetQrCodePrefix(const QRCodeParameters& options) {
  constexpr uint16_t kAutomaticMask = 9;
  std::string prefix(1, static_cast<char>(options.error_correction));
  // A mask of 9 or more is left out, so that the printer chooses one. Level "H" with mask 3 and
  // automatic input gives "H3A,", and with mask 9 "HA,".
  if (options.mask < kAutomaticMask) prefix += FormatFixedNumber(options.mask, 1);
  return prefix + (options.manual != 0 ? "M," : "A,");
}

// Each dialect has another place for the symbol's model.
BarCodeForm MakeQrCodeForm(const prtfield_barcode& field, const extmodel& model) {
  const UT2DBarCodeData& head = *field.Get2DHead();
  const auto options = head.GetOptions<QRCodeParameters>();
  BarCodeForm form = MakeSquareModuleForm("v", head.module_width);
  form.data_prefix = GetQrCodePrefix(options);
  form.data = field.KeepAsData(ConvertQrData(field.GetApplicationData(), options));
  // BPLA takes the model among the parameters: a module of 4 dots and model 2 give "0420". The
  // older Citizen command has the model in place of the height, and the others name it after
  // "W1D". The data prefix is the same for all three.
  if (model.IsSNBCBPLA()) {
    form.parameters = FormatFixedNumber(head.module_width, 2) + std::to_string(options.model) + '0';
    form.announces_length = true;
  } else if (model.IsCitizen() && !model.Has(DplFeature::W1DQRCodeCommand)) {
    form.height = options.model;
  } else {
    form.id = "W1D";
    form.parameters = FormatFixedNumber(options.model, 1) + ',';
  }
  return form;
}

// Below 100 it is a percentage of error correction, and 0 leaves all to the printer.
int32_t GetAztecSizeCode(const AztecParameters& options) {
  constexpr int32_t kCompact = 100;
  constexpr int32_t kFull = 200;
  constexpr int32_t kRune = 300;
  constexpr int32_t kMostCompactLayers = 4;
  // A kind that is named overrides `size_value`, which counts only for the remaining kinds.
  int32_t code = options.size_value;
  if (options.kind == AztecKind::Compact) code = kCompact + options.layers;
  if (options.kind == AztecKind::Full) code = kFull + options.layers;
  if (options.kind == AztecKind::Rune) code = kRune;
  if (code > 0) return code;
  if (options.layers <= 0) return 0;
  // With neither a kind nor a size, the layers decide: 4 still fit a compact symbol and give 104,
  // while 5 need a full one and give 205.
  return options.layers + (options.layers <= kMostCompactLayers ? kCompact : kFull);
}

BarCodeForm MakeAztecForm(const UT2DBarCodeData& head) {
  BarCodeForm form = MakeSquareModuleForm("W1f", head.module_width);
  form.parameters =
      '0' + FormatFixedNumber(GetAztecSizeCode(head.GetOptions<AztecParameters>()), 3);
  return form;
}

// ---- GS1 DataBar, alone and with a two-dimensional component ----

// The printer's FNC1 is "#".
std::string ReplaceFnc1(std::string data) {
  constexpr std::string_view kFnc1 = "^1";
  // Each search goes on from the "#" just written, so the text before it is not read again.
  // "^101^110" becomes "#01#10".
  for (size_t at = data.find(kFnc1); at != data.npos; at = data.find(kFnc1, at))
    data.replace(at, kFnc1.size(), "#");
  return data;
}

BarCodeForm MakeDataBarForm(const prtfield_barcode& field, const DataBarParameters& options) {
  constexpr std::string_view kTypeLetters = "RTSDLEE";
  constexpr int32_t kWidestArgoxModule = 9;
  const auto type = static_cast<size_t>(options.type);
  // The type is an index into the letters, so their order has to follow DataBarType. A type past
  // the last letter gives a form with an empty id, which means that it cannot be printed.
  if (type >= kTypeLetters.size()) return {};

  const extstream& stream = AsDpl(field.GetStream());
  const bool argox = stream.GetDplModel().IsArgoxPPLA();
  const int32_t module = field.Get2DHead()->module_width;
  BarCodeForm form =
      MakeSquareModuleForm("W1k", argox ? std::clamp(module, 1, kWidestArgoxModule) : module);
  if (argox) {
    // At an odd number of quarter turns the bars' height runs across the label, so its dots are
    // converted with the horizontal resolution.
    const bool turned = field.GetRotation() % 2 == 1;
    form.height = DotsToHundredths(options.linear_height,
                                   turned ? stream.GetResolutionX() : stream.GetResolutionY());
  }
  // A pixel multiplier of 1 and no undercut in either direction.
  form.parameters = kTypeLetters[type] + std::string("100");
  // The expanded types alone carry a segment count: "E100" with 6 segments becomes "E10006".
  if (options.type >= DataBarType::Expanded)
    form.parameters += FormatFixedNumber(options.segments, 2);

  std::string data = field.GetApplicationData();
  // The bar separates the linear part from the two-dimensional one, and has to go in before the
  // FNC1s are replaced, because `linear_length` counts "^1" as two characters. With a length of 4,
  // "^101^110" becomes "^101|^110" and then "#01|#10". The limit keeps a length beyond the data
  // from making insert() throw.
  if (options.composite_length != 0)
    data.insert(std::min<size_t>(options.linear_length, data.size()), "|");
  form.data = field.KeepAsData(ReplaceFnc1(std::move(data)));
  return form;
}

DataBarParameters GetRssParameters(const prtfield_barcode& field) {
  auto options = field.Get2DHead()->GetOptions<DataBarParameters>();
  // The height comes from the field and not from the head. A composite length of 0 keeps
  // MakeDataBarForm from putting a separator into the data.
  options.linear_height = field.GetRssOption();
  options.composite_length = 0;
  return options;
}

DataBarParameters GetCompositeParameters(const prtfield_barcode& field) {
  return {.type = field.GetCompositeOption1(),
          .linear_height = field.GetCompositeOption2(),
          .segments = field.GetCompositeOption3(),
          .linear_length = field.GetCompositeOption4(),
          .composite_length = field.GetCompositeOption5()};
}

}  // namespace

// The field must have a two-dimensional head, which is dereferenced without a test. Symbologies
// whose data is rewritten get the whole field, the others just the head. One that is not listed
// gives an empty form.
BarCodeForm MakeTwoDimensionalForm(const prtfield_barcode& field) {
  using enum BarCodeSymbology;
  const UT2DBarCodeData& head = *field.Get2DHead();
  const extmodel& model = AsDpl(field.GetModel());
  switch (head.symbology) {
    case PDF417: return MakePdf417Form(head, model);
    case MicroPDF417: return MakeMicroPdf417Form(head);
    case DataMatrix: return MakeDataMatrixForm(head);
    case MaxiCode: return MakeMaxiCodeForm(field);
    case QRCode: return MakeQrCodeForm(field, model);
    case Aztec: return MakeAztecForm(head);
    case RSS: return MakeDataBarForm(field, GetRssParameters(field));
    case Composite: return MakeDataBarForm(field, GetCompositeParameters(field));
    default: return {};
  }
}

}  // namespace kestrun
