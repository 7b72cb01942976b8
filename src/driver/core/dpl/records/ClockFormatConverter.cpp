/*
 * Copies a date and time format from front to back, turning each %-code into the letters for which
 * the printer puts in its own clock's values, with `enhanced` deciding where the codes are entered
 * and left and `snbc` choosing some letters and dropping the closing sequence.
 */
#include "driver/core/dpl/records/ClockFormatConverter.h"

#include <utility>

namespace kestrun {
namespace {

// The printer takes these whatever the job's control codes are.
constexpr std::string_view kEnterCodes = "\x02T";
constexpr std::string_view kLeaveCodes = "\x02";

// Each of the printer's letters stands for one character of a value.
std::string_view TranslateCode(char code, bool snbc) {
  switch (code) {
    case 'A':
    case 'a': return "BCD";
    case 'B': return "GHIJKLMNO";
    case 'b': return "GHI";
    case 'd': return "PQ";
    case 'H': return snbc ? "vw" : "VW";
    case 'I': return snbc ? "xy" : "XY";
    case 'j': return "def";
    case 'M': return "Za";
    case 'm': return "EF";
    case 'p': return "bc";
    case 'S': return "gh";
    case 'w': return "A";
    case 'Y': return "RSTU";
    case 'y': return "TU";
    default: return {};
  }
}

}  // namespace

// For "%d.%m" a plain clock gets "\x02TPQ.EF\x02", and an enhanced one "\x02TPQ\x02.\x02TEF\x02".
std::string ClockFormatConverter::Convert(std::string_view format) const {
  bool in_codes = !enhanced;
  std::string text(in_codes ? kEnterCodes : "");
  while (!format.empty()) {
    const bool is_code = format.starts_with('%');
    const size_t length = format.starts_with("%#") ? 3 : (is_code ? 2 : 1);
    // A format that ends inside a code, as with a lone "%" or "%#", loses that rest.
    if (length > format.size()) break;
    if (enhanced && std::exchange(in_codes, is_code) != is_code)
      text += is_code ? kEnterCodes : kLeaveCodes;
    text += is_code ? TranslateCode(format[length - 1], snbc) : format.substr(0, 1);
    format.remove_prefix(length);
  }
  if (in_codes && !snbc) text += kLeaveCodes;
  return text;
}

}  // namespace kestrun
