/*
 * Fills the entry of one bar code from database keys that start with its name. Read finds the name
 * by the symbology's number, ReadCommon checks that the printer offers the bar code and reads what
 * many kinds share, and ReadFamily passes on to the reader for the keys peculiar to that kind. All
 * of them add to the same entry_, which Read returns at the end. The Has functions decide which
 * shared groups apply to a symbology.
 */
#include "model/builders/SymbologyCapabilities.h"

#include <algorithm>

namespace kestrun {
namespace {

// In the order of BarCodeSymbology.
constexpr const char* kNames[] = {
    "Code39",        "Code39",      "Code93",         "Code128",     "Codabar",     "I-2/5",
    "MSI",           "UPC-A",       "UPC-E",          "EAN-13",      "EAN-8",       "Supplemental2",
    "Supplemental5", "Postnet",     "CodeOne",        "PDF417",      "DataMatrix",  "MaxiCode",
    "QRCode",        "RoyalMail",   "AustralianPost", "JapanPost",   "KIX",         "FIM",
    "Code11",        "Code16K",     "Code49",         "Codablock",   "MicroPDF417", "Aztec",
    "AztecMesa",     "RSS",         "Composite",      "Planet",      "CPCode",      "Vericode",
    "Telepen",       "MicroQRCode", "USPS4State",     "Industrial25"};
// Checks the number of names, not their order; a name in the wrong place would make a symbology
// read another's keys. "Code39" stands twice because the plain and the full-ASCII symbology share
// one set of keys.
static_assert(std::size(kNames) == static_cast<size_t>(BarCodeSymbology::Industrial25) + 1);

bool IsOneOf(BarCodeSymbology symbology, std::initializer_list<BarCodeSymbology> set) {
  return std::find(set.begin(), set.end(), symbology) != set.end();
}

}  // namespace

SymbologyEntry SymbologyCapabilities::Read(PrinterModelData& data, BarCodeSymbology symbology) {
  using enum BarCodeSymbology;
  const auto number = static_cast<size_t>(symbology);
  // A number beyond the table gives an initial entry instead of a read past the end.
  if (number >= std::size(kNames)) return {};

  // The reader lives for this call and holds the entry while the steps below fill it.
  SymbologyCapabilities reader(data, symbology, kNames[number]);
  if (reader.ReadCommon()) reader.ReadFamily();
  // A printer may attach supplements to other bar codes without printing them alone.
  if (IsOneOf(symbology, {Supplemental2, Supplemental5})) reader.ReadSupplemental();
  return reader.entry_;
}

// Adds one name per symbology, whether or not the printer offers it, so that an index in the
// result is the symbology's number. Code 39's name therefore appears twice.
OStringArray SymbologyCapabilities::GetHumanReadableFontNames(PrinterModelData& data) {
  OStringArray names;
  for (const char* name : kNames) {
    // The joined key is a temporary that lasts until the end of this statement, long enough for
    // the lookup to use its view.
    names.Add(data.GetString(JoinedKey{name, ".HR.Font.Name"}.View()));
  }
  return names;
}

// Applications find the ratios of Code 39 in the full-ASCII entry only.
bool SymbologyCapabilities::HasRatio() const {
  using enum BarCodeSymbology;
  return IsOneOf(symbology_,
                 {Code39FullASCII, Code93, Codabar, Interleaved2of5, MSI, Code11, Industrial25});
}

bool SymbologyCapabilities::HasHumanReadable() const {
  using enum BarCodeSymbology;
  // This list names the exceptions, whereas the other two tests name the members: a symbology
  // added to the enumeration has readable text unless it is put here.
  return !IsOneOf(symbology_, {CodeOne, PDF417, DataMatrix, MaxiCode, QRCode, MicroPDF417, Aztec,
                               AztecMesa, CPCode, Vericode, MicroQRCode});
}

bool SymbologyCapabilities::HasCheckDigitText() const {
  using enum BarCodeSymbology;
  // As with the ratios, plain Code 39 is left out and the full-ASCII entry carries the flags.
  return IsOneOf(symbology_, {Code39FullASCII, Code93, Interleaved2of5, MSI, UPCA, UPCE, EAN13,
                              EAN8, Code11, Industrial25});
}

// The bare name is the switch for the whole bar code. When it is off, this returns before touching
// the entry, and Read then skips ReadFamily.
bool SymbologyCapabilities::ReadCommon() {
  if (!data_.GetBool(name_)) return false;
  entry_.support.Set(SymbologySupport::Offered).Set(SymbologySupport::Color, GetBool("Color"));
  // Case matters in this list, while the RFID families read theirs without regard to it.
  entry_.options.Set(ParseRestrictedMethods(GetList("RestrictedMethods"), LetterCase::Match));
  if (HasRatio()) ReadRatios();
  if (HasHumanReadable()) ReadHumanReadable();
  return true;
}

void SymbologyCapabilities::ReadRatios() {
  using enum RatioOption;
  static constexpr NamedValue<RatioOption> kRatios[] = {
      {"Variable", Variable}, {"2:1", Ratio2To1},   {"11:5", Ratio11To5}, {"9:4", Ratio9To4},
      {"7:3", Ratio7To3},     {"12:5", Ratio12To5}, {"5:2", Ratio5To2},   {"13:5", Ratio13To5},
      {"8:3", Ratio8To3},     {"11:4", Ratio11To4}, {"14:5", Ratio14To5}, {"3:1", Ratio3To1}};
  ReadOptions("Ratio", kRatios);
}

void SymbologyCapabilities::ReadHumanReadable() {
  using enum HumanReadableCapability;
  // The text is compared as a whole, so "Off,On" matches neither form and counts as not available.
  const OString availability = GetString("HR");
  if (availability == "On,Off") {
    entry_.human_readable_availability = HumanReadableAvailability::Optional;
  } else if (availability == "On") {
    entry_.human_readable_availability = HumanReadableAvailability::AlwaysOn;
  } else {
    entry_.human_readable_availability = HumanReadableAvailability::NotAvailable;
    // Nothing below applies without readable text, so the placement, alignment and font keep their
    // initial values.
    return;
  }

  ReadHumanReadableFlags("HR.Offset",
                         {{"Vertical", VerticalOffset}, {"Horizontal", HorizontalOffset}});
  ReadHumanReadableFlags("HR.Placement", {{"Above", Above}, {"Below", Below}});
  ReadHumanReadableFlags(
      "HR.Alignment",
      {{"Left", AlignLeft}, {"Right", AlignRight}, {"Center", AlignCenter}, {"Bar", AlignBar}});
  if (HasCheckDigitText()) {
    ReadHumanReadableFlags("HR.CheckDigit", {{"Show", ShowCheckDigit}, {"Hide", HideCheckDigit}});
  }
  ReadHumanReadableFlags("HR.StartStop", {{"Show", ShowStartStop}, {"Hide", HideStartStop}});
  entry_.human_readable.Set(FontSelect, GetBool("HR.Font.Select"));
  // The font is read only when it has a name; otherwise human_readable_font stays as it was.
  // GetFontEntry is called on the database itself, so it needs the full key that MakeKey builds.
  if (!GetString("HR.Font.Name").IsEmpty()) {
    entry_.human_readable_font = data_.GetFontEntry(MakeKey("HR.Font").View());
  }
}

// Runs only after ReadCommon has succeeded, and adds to the entry that it began. Both kinds of
// Code 39 share a reader, as do the four UPC and EAN kinds.
void SymbologyCapabilities::ReadFamily() {
  using enum BarCodeSymbology;
  switch (symbology_) {
    case Code39FullASCII:
    case Code39: return ReadCode39();
    case Code93: return ReadCode93();
    case Code128: return ReadCode128();
    case Codabar: return ReadCodabar();
    case Interleaved2of5: return ReadInterleaved2of5();
    case MSI: return ReadMSI();
    case Industrial25: return ReadIndustrial25();
    case UPCA:
    case UPCE:
    case EAN13:
    case EAN8: return ReadUPCEAN();
    case PDF417: return ReadPDF417();
    case MicroPDF417: return ReadMicroPDF417();
    case DataMatrix: return ReadDataMatrix();
    case MaxiCode: return ReadMaxiCode();
    case QRCode: return ReadQRCode();
    case MicroQRCode: return ReadMicroQRCode();
    case JapanPost: return ReadJapanPost();
    case Codablock: return ReadCodablock();
    case Aztec: return ReadAztec();
    case RSS: return ReadRSS();
    case Composite: return ReadComposite();
    case Telepen: return ReadTelepen();
    case Planet: return ReadPlanet();
    // Kinds such as Code11 and Postnet have no reader of their own here. The supplements end up
    // here as well, and Read deals with them afterwards.
    default: return;
  }
}

}  // namespace kestrun
