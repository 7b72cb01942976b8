/*
 * Rewrites bar code data from one text into another and keeps no state between calls. The
 * functions stand alone, except that the check digit of a UPC-E symbol is computed over its
 * expansion to UPC-A digits.
 */
#include "fonts/datafonts/encoders/SymbologyData.h"

#include <algorithm>

#include "fonts/datafonts/encoders/BarCodeFilter.h"
#include "fonts/datafonts/encoders/ByteText.h"
#include "foundation/math/CheckDigits.h"

namespace kestrun {
namespace {

// The characters from `first` to `last` are spelt `shift` and the letters from `letter` on.
struct Code39Shift {
  char first;
  char last;
  char shift;
  char letter;
};

// Digits, capitals, space, "-" and "." lie in no range and stand for themselves. "$", "%", "+" and
// "/" do lie in one, so that as data they are not taken for a shift: "%" becomes "/E".
constexpr Code39Shift kCode39Shifts[] = {
    {0, 0, '%', 'U'},     {1, 26, '$', 'A'},    {27, 31, '%', 'A'},   {'!', ',', '/', 'A'},
    {'/', '/', '/', 'O'}, {':', ':', '/', 'Z'}, {';', '?', '%', 'F'}, {'@', '@', '%', 'V'},
    {'[', '_', '%', 'K'}, {'`', '`', '%', 'W'}, {'a', 'z', '+', 'A'}, {'{', 127, '%', 'P'}};

}  // namespace

std::string ExpandCode39FullAscii(std::string_view text) {
  std::string expanded;
  for (const char c : text) {
    const auto* range = std::find_if(
        std::begin(kCode39Shifts), std::end(kCode39Shifts),
        [c](const Code39Shift& shift) { return IsByteInRange(c, shift.first, shift.last); });
    if (range == std::end(kCode39Shifts)) {
      expanded += c;
    } else {
      expanded += {range->shift, static_cast<char>(range->letter + (c - range->first))};
    }
  }
  return expanded;
}

std::string ExpandUpcEToUpcA(std::string_view six_digits) {
  std::string digits(six_digits.substr(0, 5));
  const char last = six_digits.at(5);
  // "123451" gives "1210000345", "123453" gives "1230000045" and "123456" gives "1234500006".
  if (last <= '2') return digits.insert(2, {last, '0', '0', '0', '0'});
  if (last <= '4') return digits.insert(last - '0', "00000");
  return digits + "0000" + last;
}

std::string InsertUpcEanCheckDigit(std::string digits, BarCodeSymbology symbology) {
  std::string base = digits.substr(0, GetUpcEanBaseLength(symbology));
  // Taken before the expansion, which lengthens `base` to ten digits, while the check digit goes
  // into the unexpanded ones.
  const size_t position = base.size();
  if (symbology == BarCodeSymbology::UPCE) base = ExpandUpcEToUpcA(base.substr(1));
  return digits.insert(position, 1, CheckDigitMod10(base));
}

std::string AppendGs1CheckDigit(std::string text) {
  // Two digits of identifier and 17 of content; a GTIN has 13. The identifier does not count
  // towards the check digit.
  const bool is_sscc = text.starts_with("00") && text.size() == 19;
  const bool is_gtin = text.starts_with("01") && text.size() == 15;
  if (is_sscc || is_gtin) text += CheckDigitMod10(std::string_view(text).substr(2));
  return text;
}

std::string MarkQrCodeMode(std::string data, char mode) {
  switch (mode) {
    case 'A':
    case 'K':
    case 'N': return std::string{'^', mode} + data;
    case 'B': return "^B" + PadWithZeros(std::to_string(data.size() % 10000), 4) + data;
    default: return data;
  }
}

std::string CompleteCarrierMessage(std::string data) {
  constexpr char kGroupSeparator = '\x1D';
  constexpr std::string_view kHeader = "[)>\03601\03596";
  constexpr std::string_view kTrailer = "\036\004";
  constexpr ptrdiff_t kSeparatorCount = 13;

  // This has to come before the header goes in, because the header brings a GS of its own.
  if (data.find(kGroupSeparator) == std::string::npos) {
    std::replace(data.begin(), data.end(), ';', kGroupSeparator);
  }
  if (!data.starts_with("[)>")) data.insert(0, kHeader);
  // An existing trailer comes off so that missing separators land before it.
  if (data.ends_with(kTrailer)) data.resize(data.size() - kTrailer.size());
  // Counting starts behind the header to leave out its GS. "a;b;c" has two separators and gets
  // eleven more.
  const auto fields = data.begin() + std::min(kHeader.size(), data.size());
  const ptrdiff_t missing = kSeparatorCount - std::count(fields, data.end(), kGroupSeparator);
  if (missing > 0) data.append(missing, kGroupSeparator);
  return data.append(kTrailer);
}

}  // namespace kestrun
