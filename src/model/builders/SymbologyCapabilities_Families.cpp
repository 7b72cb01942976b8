// The options that each family of symbologies has of its own.
#include <algorithm>

#include "model/builders/SymbologyCapabilities.h"

namespace kestrun {

// Each reader here turns the table's words for one family into bits of entry_, the state that they
// all share. A yes or no sets or clears a single bit, while ReadOptions adds the options that a
// list names and never clears one. Several options stand for something lacking and are set when
// the table is silent, so a missing key then counts as a lack. The bits of the option word mean
// different things from family to family, so a reader fits only an entry of its own family. Some
// readers call another where families have keys in common.
void SymbologyCapabilities::ReadCode39() {
  using enum Code39Option;
  static constexpr NamedValue<Code39Option> kKeys[] = {{"StartStop.Required", StartStopRequired},
                                                       {"CheckDigit.Required", CheckDigitRequired},
                                                       {"StartStop.Variable", StartStopVariable}};
  // The flag is the reverse of the key: when the table says nothing, GetBool gives false and the
  // flag is set.
  entry_.options.Set(NoFullASCII, !GetBool("FullASCII"));
  for (const auto& [key, option] : kKeys) {
    const bool standard = GetBool(key);
    const bool full_ascii = symbology_ == BarCodeSymbology::Code39FullASCII;
    // The standard answer is the fallback, so the longer key overrides it only where the table has
    // one. With "CheckDigit.Required" true and "CheckDigit.Required.FullASCII" false, Code39
    // requires the check digit and Code39FullASCII does not.
    entry_.options.Set(
        option, full_ascii ? GetBool(JoinedKey{key, ".FullASCII"}.View(), standard) : standard);
  }
  ReadHumanReadableFlags("HR.Translation", {{"On", HumanReadableCapability::TranslationOn},
                                            {"Off", HumanReadableCapability::TranslationOff}});
}

void SymbologyCapabilities::ReadCode93() {
  entry_.options.Set(Code93Option::NoFullASCII, !GetBool("FullASCII"));
}

void SymbologyCapabilities::ReadCode128() {
  using enum Code128Option;
  ReadOptions<Code128Option>(
      "Encoding", {{"Auto", AutoEncoding}, {"Fixed", FixedEncoding}, {"AutoA", AutoAEncoding}});
  // A second "Manual" takes the first one back.
  const OStringArray encodings = GetList("Encoding");
  // The parity of the count decides: no "Manual" or two of them set the flag, one or three clear
  // it.
  entry_.options.Set(NoManualEncoding,
                     std::count(encodings.begin(), encodings.end(), "Manual") % 2 == 0);

  // A model without the list has all four.
  static constexpr NamedValue<Code128Option> kCodes[] = {{"1", NoFunctionCode1},
                                                         {"2", NoFunctionCode2},
                                                         {"3", NoFunctionCode3},
                                                         {"4", NoFunctionCode4}};
  const OStringArray codes = GetList("FunctionCodes");
  // An empty list must leave here, because the loop would find no code in it and set all four
  // flags.
  if (codes.IsEmpty()) return;
  for (const auto& [code, lacking] : kCodes) {
    // "None" outweighs any code beside it. A list of 1 and 3 sets NoFunctionCode2 and
    // NoFunctionCode4 and clears the other two.
    entry_.options.Set(lacking, codes.Contains("None") || !codes.Contains(code));
  }
}

void SymbologyCapabilities::ReadCodabar() {
  if (GetBool("StartStop.Required")) {
    entry_.options.Set(CodabarOption::StartStopRequired);
    // The restriction lies in the same word as the family's own options and is added only when the
    // start and stop characters are required.
    entry_.options.Set(RestrictedMethod::Serialization);
  }
  entry_.options.Set(CodabarOption::StartStopUppercase, GetBool("StartStop.Uppercase"));
}

void SymbologyCapabilities::ReadInterleaved2of5() {
  entry_.options.Set(Interleaved2of5Option::CheckDigitRequired, GetBool("CheckDigit.Required"));
  // The fallback is true here, so a table without the key leaves the flag clear. With the usual
  // fallback of false, silence would forbid the bars.
  entry_.options.Set(Interleaved2of5Option::NoBearerBars, !GetBool("BearerBars.Allowed", true));
}

void SymbologyCapabilities::ReadMSI() {
  entry_.options.Set(CheckDigitOption::Required, GetBool("CheckDigit.Required"));
}

// MakeKey puts the symbology's own name before the key, so the two share the code but not the
// answer.
void SymbologyCapabilities::ReadIndustrial25() { ReadMSI(); }

void SymbologyCapabilities::ReadUPCEAN() {
  using enum UPCEANOption;
  entry_.options.Set(CheckDigitRequired, GetBool("CheckDigit.Required"));
  // Only UPCE can get this bit; for the others the list is not even read.
  entry_.options.Set(NumberSystem1, IsUPCE() && ListHas("NumberSystem", "1"));
  entry_.options.Set(GuardBarVariable, GetBool("GuardBar.Variable"));
  entry_.options.Set(GuardBarWithoutHumanReadable, GetBool("GuardBar.WithoutHR"));
  ReadSplitDigits();
}

// EAN8 and EAN13 have fixed layouts and skip the "SplitDigit" list; for the rest the list decides,
// within what UPCE allows.
void SymbologyCapabilities::ReadSplitDigits() {
  using enum HumanReadableCapability;
  Flags<HumanReadableCapability>& layouts = entry_.human_readable;
  if (symbology_ == BarCodeSymbology::EAN8) {
    layouts.Set(UnsplitDigits);
  } else if (symbology_ == BarCodeSymbology::EAN13) {
    layouts.Set({SplitDigits, FullSplitDigits});
  } else {
    ReadHumanReadableFlags("SplitDigit", {{"Full", FullSplitDigits}, {"Small", SmallSplitDigits}});
    // This must follow the reading of the list, since it looks at the layouts just added. UPCE has
    // split digits whatever the list says, and never unsplit ones. For another symbology, a list
    // of "Small" and "None" gives SmallSplitDigits, SplitDigits and UnsplitDigits.
    layouts.Set(SplitDigits, IsUPCE() || layouts.HasAny({FullSplitDigits, SmallSplitDigits}));
    layouts.Set(UnsplitDigits, !IsUPCE() && ListHas("SplitDigit", "None"));
  }
}

void SymbologyCapabilities::ReadSupplemental() {
  using enum SupplementOption;
  // An empty list also skips ReadHumanReadable at the end, so the human-readable part is then left
  // unread.
  if (GetList("Attached").IsEmpty()) return;
  ReadOptions<SupplementOption>(
      "Attached",
      {{"1", Attached1}, {"2", Attached2}, {"3", Attached3}, {"4", Attached4}, {"5", Attached5}});
  ReadHumanReadable();
}

void SymbologyCapabilities::ReadPDF417() {
  entry_.options.Set(PDF417Option::NoTruncated, !GetBool("Truncated"));
  // ListHas compares whole entries, so "Auto" counts wherever it stands in the list and whatever
  // stands beside it.
  entry_.options.Set(PDF417Option::AutoCorrectionLevel, ListHas("CorrectionLevel", "Auto"));
  entry_.options.Set(PDF417Option::AutoColumns, ListHas("Columns", "Auto"));
}

void SymbologyCapabilities::ReadMicroPDF417() {
  entry_.options.Set(MicroPDF417Option::NoAutoSize, !ListHas("Size", "Auto"));
}

void SymbologyCapabilities::ReadDataMatrix() {
  using enum DataMatrixOption;
  static constexpr NamedValue<DataMatrixOption> kLevels[] = {
      {"000", ECC000}, {"010", ECC010}, {"040", ECC040}, {"050", ECC050}, {"060", ECC060},
      {"070", ECC070}, {"080", ECC080}, {"090", ECC090}, {"100", ECC100}, {"110", ECC110},
      {"120", ECC120}, {"130", ECC130}, {"140", ECC140}, {"200", ECC200}};
  ReadOptions("ECC", kLevels);
  const OString rectangle = GetString("Rectangle");
  // The value is a word, not a yes or no. An empty value or "No" clears both bits, "Manual" sets
  // both, and any other word sets Rectangle alone.
  entry_.options.Set(Rectangle, !rectangle.IsEmpty() && rectangle != "No");
  entry_.options.Set(ManualRectangle, rectangle == "Manual");
  entry_.options.Set(WhiteOnBlack, GetBool("WhiteOnBlack"));
  entry_.options.Set(AutoFormatID, ListHas("FormatID", "Auto"));
  entry_.options.Set(StructuredAppend, GetBool("StructuredAppend"));
  // The flag is set for a missing list as well as for one without "Auto".
  entry_.options.Set(NoAutoSize, !ListHas("Size", "Auto"));
  ReadDataMatrixFunctionCodes();
}

// Unlike with Code 128, a model without the list has none.
void SymbologyCapabilities::ReadDataMatrixFunctionCodes() {
  OStringArray codes = GetList("FunctionCodes");
  // Emptying the local list makes "None" outweigh the codes beside it: "None" with "3" still sets
  // NoFunctionCode1 and clears the other two.
  if (codes.Contains("None")) codes.RemoveAll();
  entry_.options.Set(DataMatrixOption::NoFunctionCode1, !codes.Contains("1"));
  entry_.options.Set(DataMatrixOption::FunctionCode3, codes.Contains("3"));
  entry_.options.Set(DataMatrixOption::FunctionCode7, codes.Contains("7"));
}

void SymbologyCapabilities::ReadMaxiCode() {
  using enum MaxiCodeOption;
  ReadOptions<MaxiCodeOption>(
      "Mode", {{"2", Mode2}, {"3", Mode3}, {"4", Mode4}, {"5", Mode5}, {"6", Mode6}});
  entry_.options.Set(ZipperBlock, GetBool("ZipperBlock"));
  entry_.options.Set(ContrastBlock, GetBool("ContrastBlock"));
  // Several families have an option of this name. The "using enum" at the top of each reader picks
  // the enumeration, and with it the bit.
  entry_.options.Set(StructuredAppend, GetBool("StructuredAppend"));
}

void SymbologyCapabilities::ReadQRCode() {
  using enum QRCodeOption;
  // The "Mode" and "Mask" lists are read in the same way for both symbologies, each under its own
  // name; the rest applies to QRCode only.
  ReadMicroQRCode();
  ReadOptions<QRCodeOption>("Model", {{"1", Model1}, {"2", Model2}});
  entry_.options.Set(StructuredAppend, GetBool("StructuredAppend"));
}

void SymbologyCapabilities::ReadMicroQRCode() {
  using enum QRCodeOption;
  // The manual and automatic ways are separate bits, so a list with both words sets both.
  ReadOptions<QRCodeOption>("Mode", {{"Manual", ManualMode}, {"Auto", AutoMode}});
  ReadOptions<QRCodeOption>("Mask", {{"Manual", ManualMask}, {"Auto", AutoMask}});
}

void SymbologyCapabilities::ReadJapanPost() {
  entry_.options.Set(JapanPostOption::HighPriority, GetBool("HighPriority"));
}

void SymbologyCapabilities::ReadCodablock() {
  using enum CodablockOption;
  ReadOptions<CodablockOption>("Type", {{"A", TypeA}, {"E", TypeE}, {"F", TypeF}});
}

void SymbologyCapabilities::ReadAztec() {
  using enum AztecOption;
  // "Auto" is looked up in three lists in this method, and each has a bit of its own.
  ReadOptions<AztecOption>(
      "Type", {{"Auto", AutoType}, {"Compact", Compact}, {"Full", Full}, {"Rune", Rune}});
  entry_.options.Set(WhiteOnBlack, GetBool("WhiteOnBlack"));
  entry_.options.Set(AutoErrorCorrection, ListHas("ErrorCorrection", "Auto"));
  entry_.options.Set(AutoLayers, ListHas("Layers", "Auto"));
  entry_.options.Set(StructuredAppend, GetBool("StructuredAppend"));
}

void SymbologyCapabilities::ReadRSS() {
  using enum RSSOption;
  static constexpr NamedValue<RSSOption> kTypes[] = {{"RSS14", RSS14},
                                                     {"Truncated", Truncated},
                                                     {"Stacked", Stacked},
                                                     {"Omnidirectional", Omnidirectional},
                                                     {"Limited", Limited},
                                                     {"Expanded", Expanded},
                                                     {"ExpandedStacked", ExpandedStacked}};
  ReadOptions("Type", kTypes);
  // Here the manual way is the one flagged, so a missing list leaves the bit clear.
  entry_.options.Set(ManualSegmentsPerRow, ListHas("SegmentsPerRow", "Manual"));
}

void SymbologyCapabilities::ReadComposite() {
  using enum RSSOption;
  static constexpr NamedValue<RSSOption> kFurtherTypes[] = {{"EAN8", EAN8},
                                                            {"EAN13", EAN13},
                                                            {"UPCA", UPCA},
                                                            {"UPCE", UPCE},
                                                            {"128_CC_AB", Code128CompositeAB},
                                                            {"128_CC_C", Code128CompositeC}};
  // The same "Type" list is read twice, against two tables. The second pass only adds bits, so
  // "Limited" with "EAN13" ends up with both.
  ReadRSS();
  ReadOptions("Type", kFurtherTypes);
}

void SymbologyCapabilities::ReadTelepen() {
  entry_.options.Set(TelepenOption::CheckDigitRequired, GetBool("CheckDigit.Required"));
  entry_.options.Set(TelepenOption::NumericMode, ListHas("Mode", "Numeric"));
}

void SymbologyCapabilities::ReadPlanet() {
  // The lengths do not exclude each other: a list with both sets both bits.
  ReadOptions<PlanetOption>("Digits",
                            {{"12", PlanetOption::Digits12}, {"14", PlanetOption::Digits14}});
}

}  // namespace kestrun
