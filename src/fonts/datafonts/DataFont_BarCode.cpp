/*
 * Holds a bar code font as two parameter blocks, one linear and one two-dimensional, with the
 * font's kind telling which of them counts. SetSymbology picks the kind and clears both blocks, so
 * width, text position, rotation and size have to be set after it. SetParameters fills the block
 * from stored bytes instead. ApplyModelCapabilities then looks up the symbology in the model's
 * table and changes the block where the printer or the symbology's standard leaves no choice.
 */
#include "fonts/datafonts/DataFont_BarCode.h"

#include <algorithm>
#include <array>
#include <optional>

#include "foundation/math/Arithmetic.h"
#include "model/PrinterModel.h"
#include "model/capabilities/CapabilitiesData.h"
#include "platform/Gdi.h"

namespace kestrun {
namespace {

using enum BarCodeSymbology;

// Both defaults become dots at the font's resolution: at 600 dots per inch, 15 mils are 9 dots and
// 65 mils are 39.
constexpr int32_t kDefaultNarrowMils = 15;
constexpr int32_t kDefaultSecondaryHeightMils = 65;

// Membership here decides which block a symbology is kept in. One that is not listed is treated as
// linear.
constexpr BarCodeSymbology kTwoDimensional[] = {
    CodeOne, PDF417,    DataMatrix, MaxiCode,  QRCode, Code16K,  Code49,     MicroPDF417,
    Aztec,   AztecMesa, RSS,        Composite, CPCode, Vericode, MicroQRCode};
// These get no readable text, even where the printer's entry offers it.
constexpr BarCodeSymbology kPostalWithoutText[] = {Postnet, RoyalMail, AustralianPost, Planet,
                                                   USPS4State};
// The exceptions to the rule that a two-dimensional code has no readable text.
constexpr BarCodeSymbology kTwoDimensionalWithText[] = {Code49, RSS, Composite};

// A font with a charset outside this list is set to ANSI_CHARSET when the capabilities are
// applied.
constexpr uint8_t kKnownCharsets[] = {
    ANSI_CHARSET,        DEFAULT_CHARSET, SHIFTJIS_CHARSET, HANGUL_CHARSET,     GB2312_CHARSET,
    CHINESEBIG5_CHARSET, GREEK_CHARSET,   TURKISH_CHARSET,  VIETNAMESE_CHARSET, HEBREW_CHARSET,
    ARABIC_CHARSET,      BALTIC_CHARSET,  RUSSIAN_CHARSET,  THAI_CHARSET,       EASTEUROPE_CHARSET};

template <typename T, size_t Count>
bool IsAmong(T value, const T (&values)[Count]) {
  return std::find(values, values + Count, value) != values + Count;
}

// The element width that a symbology's standard prescribes.
std::optional<int32_t> PrescribedNarrowMils(BarCodeSymbology symbology) {
  // MaxiCode is the one two-dimensional symbology here, so its width ends up as the module width.
  // The others set the narrow bar.
  switch (symbology) {
    case RoyalMail:
    case AustralianPost:
    case JapanPost:
    case KIX:
    case FIM: return 20;
    case Postnet:
    case Planet:
    case USPS4State: return 25;
    case MaxiCode: return 35;
    default: return std::nullopt;
  }
}

// Older blocks hold a code-set number in place of the start code, and the FNC1 switch in place of
// the stop character.
void ConvertOlderCode128Block(UTBarCodeData& block) {
  struct CodeSet {
    Code128Mode mode;
    char start_code;
  };
  // The older number is the index. Number 3 with a nonzero stop character becomes FixedC with
  // start code C, a leading FNC1 and a stop character of 0.
  constexpr std::array<CodeSet, 6> kCodeSets = {{{Code128Mode::Auto, kCode128StartB},
                                                 {Code128Mode::FixedA, kCode128StartA},
                                                 {Code128Mode::FixedB, kCode128StartB},
                                                 {Code128Mode::FixedC, kCode128StartC},
                                                 {Code128Mode::AutoA, kCode128StartA},
                                                 {Code128Mode::Manual, kCode128StartB}}};
  // Only 0 to 5 are code-set numbers. A larger value is taken for a real start code, and the block
  // stays as it is.
  if (block.start_character >= kCodeSets.size()) return;
  const CodeSet code_set = kCodeSets[block.start_character];
  block.SetCode128Mode(code_set.mode);
  block.start_character = static_cast<uint8_t>(code_set.start_code);
  // The old switch has to be read before the next line clears it.
  if (block.stop_character != 0) block.options |= UTBarCodeData::kLeadingFnc1;
  block.stop_character = 0;
}

// A printer that takes manual switches can be sent the result of every mode.
bool AllowsCode128Mode(OptionWord options, Code128Mode mode) {
  // The option is a negative one: a printer without it takes manual switches.
  const bool takes_switches = !options.Has(Code128Option::NoManualEncoding);
  switch (mode) {
    case Code128Mode::Auto: return true;
    case Code128Mode::Manual: return takes_switches;
    case Code128Mode::AutoA: return takes_switches || options.Has(Code128Option::AutoAEncoding);
    case Code128Mode::FixedA:
    case Code128Mode::FixedB:
    case Code128Mode::FixedC: return takes_switches || options.Has(Code128Option::FixedEncoding);
    default: return false;
  }
}

// The conversion comes first because it sets the mode that is tested next. Auto passes on every
// printer, so the fallback replaces only the other modes.
void CorrectCode128Mode(UTBarCodeData& block, OptionWord options) {
  ConvertOlderCode128Block(block);
  if (AllowsCode128Mode(options, block.GetCode128Mode())) return;
  block.SetCode128Mode(options.Has(Code128Option::AutoEncoding) ? Code128Mode::Auto
                                                                : Code128Mode::FixedB);
}

}  // namespace

// SetSymbology has to come first, since it clears the blocks that the other two calls write to.
DataFont_BarCode::DataFont_BarCode() {
  SetSymbology(Code39FullASCII);
  SetNarrowWidthMils(kDefaultNarrowMils);
  SetHumanReadableMode(HumanReadableMode::Below);
}

void DataFont_BarCode::ApplyModelCapabilities(const PrinterModel& model) {
  ApplySymbologyCapabilities(GetTableEntry(model.GetCapabilities(), GetSymbology()));
}

// An entry without support leaves the font unchanged. A prescribed width replaces whatever width
// was set before.
void DataFont_BarCode::ApplySymbologyCapabilities(const SymbologyEntry& entry) {
  if (entry.support.IsEmpty()) return;
  if (const auto mils = PrescribedNarrowMils(GetSymbology())) SetNarrowWidthMils(*mils);
  CorrectHumanReadableMode(entry);
  if (GetSymbology() == Code128) CorrectCode128Mode(block_1d_, entry.options);
  if (!IsAmong(GetCharset(), kKnownCharsets)) SetCharset(ANSI_CHARSET);
}

void DataFont_BarCode::CorrectHumanReadableMode(const SymbologyEntry& entry) {
  const bool has_text =
      !IsAmong(GetSymbology(), kPostalWithoutText) &&
      (!IsTwoDimensional() || IsAmong(GetSymbology(), kTwoDimensionalWithText)) &&
      entry.human_readable_availability != HumanReadableAvailability::NotAvailable;
  const bool allows_above = has_text && entry.human_readable.Has(HumanReadableCapability::Above);
  const bool allows_below = has_text && entry.human_readable.Has(HumanReadableCapability::Below);
  const bool allows_none = entry.human_readable_availability != HumanReadableAvailability::AlwaysOn;

  // The order of the tests matters, since a mode that falls back to Below is tested again by the
  // last one. A Postnet font set to Above goes to Below and from there to None.
  HumanReadableMode mode = GetHumanReadableMode();
  if (mode == HumanReadableMode::None && !allows_none) mode = HumanReadableMode::Below;
  if (mode == HumanReadableMode::Above && !allows_above) mode = HumanReadableMode::Below;
  if (mode == HumanReadableMode::Below && !allows_below) mode = HumanReadableMode::None;
  SetHumanReadableMode(mode);
}

ByteView DataFont_BarCode::GetParameters() const {
  return IsTwoDimensional() ? BytesOf(block_2d_) : BytesOf(block_1d_);
}

// The kind is set before anything else, because it selects the block that receives the bytes. It
// stays changed even when the copy fails.
bool DataFont_BarCode::SetParameters(DataFontKind kind, ByteView stored) {
  SetKind(kind);
  // A two-dimensional block may be stored at the size of the other kind.
  const ByteSpan block =
      IsTwoDimensional() ? WritableBytesOf(block_2d_) : WritableBytesOf(block_1d_);
  if (!CopyStoredBlock(stored, sizeof block_1d_, block)) return false;
  // The stored size fields are replaced, so both blocks state the size of the structures used
  // here.
  block_1d_.size = sizeof block_1d_;
  block_2d_.size = sizeof block_2d_;
  // The symbology can be checked only after the copy, as it is read from the block itself. On
  // failure the block keeps the stored values.
  return static_cast<uint16_t>(GetSymbology()) < kBarCodeSymbologyCount;
}

BarCodeSymbology DataFont_BarCode::GetSymbology() const {
  return IsTwoDimensional() ? block_2d_.symbology : block_1d_.symbology;
}

// Ratio, rotation and size are lost here, even when the symbology stays the same.
void DataFont_BarCode::SetSymbology(BarCodeSymbology symbology) {
  block_1d_ = {};
  block_2d_ = {};
  if (IsAmong(symbology, kTwoDimensional)) {
    SetKind(DataFontKind::BarCode2D);
    block_2d_.size = sizeof block_2d_;
    block_2d_.symbology = symbology;
    return;
  }
  SetKind(DataFontKind::BarCode);
  block_1d_.size = sizeof block_1d_;
  block_1d_.symbology = symbology;
  block_1d_.check_digit_shown = 1;
  block_1d_.reserved_switches = {1, 1};
  // This is stored in dots, so it depends on the resolution that the font has at the time of the
  // call.
  block_1d_.secondary_height = MilsToDots(kDefaultSecondaryHeightMils);
}

HumanReadableMode DataFont_BarCode::GetHumanReadableMode() const {
  // The lambda is generic because the two blocks are different types that share these field names.
  // The position flag counts only while the text is switched on.
  const auto mode_of = [](const auto& block) {
    if (block.human_readable == 0) return HumanReadableMode::None;
    return block.human_readable_above != 0 ? HumanReadableMode::Above : HumanReadableMode::Below;
  };
  return IsTwoDimensional() ? mode_of(block_2d_) : mode_of(block_1d_);
}

void DataFont_BarCode::SetHumanReadableMode(HumanReadableMode mode) {
  const auto store_in = [mode](auto& block) {
    block.human_readable = mode != HumanReadableMode::None;
    // None leaves the position flag as it was, which has no effect because the getter tests
    // human_readable first.
    if (block.human_readable) block.human_readable_above = mode == HumanReadableMode::Above;
  };
  IsTwoDimensional() ? store_in(block_2d_) : store_in(block_1d_);
}

uint16_t DataFont_BarCode::GetRotation() const {
  return IsTwoDimensional() ? block_2d_.rotation : block_1d_.rotation;
}

void DataFont_BarCode::SetRotation(uint16_t rotation) {
  (IsTwoDimensional() ? block_2d_.rotation : block_1d_.rotation) = rotation;
}

void DataFont_BarCode::SetNarrowWidthMils(int32_t mils) {
  (IsTwoDimensional() ? block_2d_.module_width : block_1d_.narrow_width) =
      static_cast<uint16_t>(MilsToDots(mils));
}

// The ratio goes to the linear block whatever the kind, so it does not affect a two-dimensional
// code.
void DataFont_BarCode::SetRatio(uint32_t hundredths) { block_1d_.SetRatio(hundredths); }

void DataFont_BarCode::SetScaledSize(int32_t width) {
  (IsTwoDimensional() ? block_2d_.width : block_1d_.width) = width;
}

void DataFont_BarCode::SetFontHeight(int32_t height) {
  (IsTwoDimensional() ? block_2d_.height : block_1d_.height) = height;
}

int32_t DataFont_BarCode::MilsToDots(int32_t mils) const {
  constexpr int32_t kMilsPerInch = 1000;
  return MulDivInt(mils, GetResolution(), kMilsPerInch);
}

}  // namespace kestrun
