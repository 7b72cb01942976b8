/*
 * Fits a text to a symbology in two steps, first by character and then by length. The lengths
 * count the characters that are left, so filtering has to come first. For UPC and EAN the add-on
 * is chosen from that count and put into the rules before the length is adjusted, because it adds
 * to the required length.
 */
#include "fonts/datafonts/encoders/BarCodeFilter.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "fonts/datafonts/encoders/ByteText.h"
#include "fonts/datafonts/encoders/Code128.h"

namespace kestrun {
namespace {

using enum BarCodeSymbology;

std::string KeepOneOf(std::string_view text, std::string_view accepted) {
  return KeepBytes(text, [accepted](char c) { return accepted.find(c) != accepted.npos; });
}

// Capitals are made before the filter runs, or lower-case letters would be dropped.
std::string KeepCapitals(std::string_view text, std::string_view accepted) {
  return KeepOneOf(ToUpperBytes(std::string(text)), accepted);
}

// FixedC takes digits and FNC1. The other modes take all four function characters, and besides
// them FixedA takes 0 to 95, FixedB 32 to 127 and the rest 0 to 127.
bool Code128Accepts(Code128Mode mode, char c) {
  if (mode == Code128Mode::FixedC) return IsAsciiDigit(c) || c == kTextFnc1;
  return IsByteInRange(c, kTextFnc1, kTextFnc4) ||
         IsByteInRange(c, mode == Code128Mode::FixedB ? ' ' : 0,
                       mode == Code128Mode::FixedA ? '_' : 127);
}

struct LengthRange {
  size_t minimum;
  size_t maximum;
};

LengthRange Exactly(size_t length) { return {length, length}; }

// The first of the ascending `lengths` that has room, or else the last.
LengthRange NextOf(size_t length, std::initializer_list<size_t> lengths) {
  // The search leaves out the last entry, so its end is that entry and can be read. With 5, 9 and
  // 11, a length of 6 gives 9 and a length of 12 gives 11.
  return Exactly(*std::lower_bound(lengths.begin(), lengths.end() - 1, length));
}

// The symbol holds pairs of digits, the check digit among them.
LengthRange Interleaved2of5Range(size_t length, bool check_digit) {
  constexpr size_t kMostDigits = 126;
  const size_t added = check_digit ? 1 : 0;
  // Rounds up to whole pairs. Five digits give three pairs: with a check digit the five fit as
  // they are, without one a sixth is needed.
  const size_t pairs = (length + added + 1) / 2;
  return Exactly(std::clamp<size_t>(pairs * 2, 2, kMostDigits) - added);
}

// Relies on the order of the enumerators. Types after ExpandedStacked have no upper limit.
LengthRange DataBarRange(DataBarType type) {
  if (type < DataBarType::Expanded) return Exactly(13);
  return {1, type <= DataBarType::ExpandedStacked ? 74 : SIZE_MAX};
}

LengthRange AllowedLengths(size_t length, const BarCodeDataRules& rules) {
  switch (rules.symbology) {
    case Code39FullASCII:
    case Code93: return {1, 60};
    case Code39:
    case Codabar: return {1, 123};
    case Code128: return {1, 125};
    case Interleaved2of5: return Interleaved2of5Range(length, rules.check_digit);
    case MSI: return {1, 15};
    case UPCA:
    case UPCE:
    case EAN13:
    // The add-on digits are part of the text, so an EAN13 with an add-on of 5 needs 17.
    case EAN8: return Exactly(GetUpcEanBaseLength(rules.symbology) + rules.add_on_digits);
    case Supplemental2: return Exactly(2);
    case Supplemental5: return Exactly(5);
    case Postnet: return NextOf(length, {5, 9, 11});
    case RoyalMail: return {7, 12};
    case FIM: return Exactly(1);
    case RSS:
    case Composite: return DataBarRange(rules.databar_type);
    case Planet: return rules.long_planet ? NextOf(length, {11, 13}) : Exactly(11);
    case USPS4State: return NextOf(length, {20, 25, 29, 31});
    case Industrial25: return {1, 126};
    default: return {1, SIZE_MAX};
  }
}

}  // namespace

std::string RemoveInvalidCharacters(std::string_view text, const BarCodeDataRules& rules) {
  switch (rules.symbology) {
    case Code39FullASCII:
    case Code93: return KeepBytes(text, [](char c) { return IsByteInRange(c, 0, 127); });
    case Code39: return KeepCapitals(text, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./");
    case Code128:
      return KeepBytes(text, [&](char c) { return Code128Accepts(rules.code128_mode, c); });
    case Codabar: return KeepOneOf(text, "0123456789$+-./:");
    case Interleaved2of5:
    case MSI:
    case UPCA:
    case UPCE:
    case EAN13:
    case EAN8:
    case Supplemental2:
    case Supplemental5:
    case Postnet:
    case Planet:
    case USPS4State:
    case Industrial25: return KeepOneOf(text, kDecimalDigits);
    case RoyalMail:
    case AustralianPost: return KeepCapitals(text, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ");
    case FIM: return KeepCapitals(text, "ABCD");
    case Code11: return KeepOneOf(text, "0123456789-");
    case RSS:
    case Composite:
      return rules.databar_type < DataBarType::Expanded ? KeepOneOf(text, kDecimalDigits)
                                                        : std::string(text);
    default: return std::string(text);
  }
}

// The minimum never exceeds the maximum, so a text is either cut or padded, not both. For UPCA,
// "123" becomes "00000000123", and an empty Code39 text becomes "0".
std::string AdjustDataLength(std::string text, const BarCodeDataRules& rules) {
  const LengthRange range = AllowedLengths(text.size(), rules);
  text.resize(std::min(text.size(), range.maximum));
  return PadWithZeros(std::move(text), range.minimum);
}

size_t GetUpcEanBaseLength(BarCodeSymbology symbology) {
  switch (symbology) {
    case UPCA: return 11;
    case EAN13: return 12;
    case UPCE:
    case EAN8: return 7;
    default: return 0;
  }
}

uint16_t ChooseAddOnDigits(BarCodeSymbology symbology, uint16_t setting, size_t length) {
  const size_t base_length = GetUpcEanBaseLength(symbology);
  if (base_length == 0) return 0;
  // A setting of 0, 2 or 5 is final. With another one the length decides: for UPCA, 11 digits get
  // no add-on, 12 or 13 get 2, and more get 5.
  if (setting == 0 || setting == 2 || setting == 5) return setting;
  if (length <= base_length) return 0;
  return length <= base_length + 2 ? 2 : 5;
}

}  // namespace kestrun
