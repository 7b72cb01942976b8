// Windows' own small printf, its error texts, and MulDiv.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>

#include "standin/kernel/Codec.h"
#include "standin/kernel/Failures.h"
#include "standin/kernel/Shared.h"
#include "standin/kernel/Unicode.h"

namespace standin {
namespace {

// In characters, without the final zero, so a buffer of 1024 always suffices. It also caps widths
// and precisions.
constexpr size_t kLongestOutput = 1023;

// Formats for one of the two widths of text. There is no floating point, and "l" means 32 bits.
template <typename Char>
class Formatter {
 public:
  using String = std::basic_string<Char>;

  Formatter(const Char* format, va_list arguments) : next_(format) {
    // The copy lets the methods take arguments one after another without moving the caller's list;
    // the destructor ends it, as every va_copy requires.
    va_copy(arguments_, arguments);
  }
  ~Formatter() { va_end(arguments_); }

  int WriteTo(Char* buffer) {
    String output;
    while (*next_ != 0) {
      if (Take('%')) {
        output += FormatField();
      } else {
        output += *next_++;
      }
    }
    // Longer output is cut off here, and the result is the length after the cut.
    const size_t length = output.copy(buffer, kLongestOutput);
    buffer[length] = 0;
    return static_cast<int>(length);
  }

 private:
  static constexpr bool kWide = sizeof(Char) == sizeof(WCHAR);

  enum class Size { Plain, Short, Long, Bits64 };

  struct Field {
    bool left = false;
    bool prefixed = false;
    bool zeros = false;
    size_t width = 0;
    size_t precision = 0;
    Size size = Size::Plain;
  };

  // Moves on only when the character matches, so a flag that is absent leaves the position alone.
  bool Take(char expected) {
    if (*next_ != static_cast<Char>(expected)) return false;
    ++next_;
    return true;
  }

  size_t TakeNumber() {
    size_t number = 0;
    while (*next_ >= '0' && *next_ <= '9') {
      // The cap is applied at each digit, so no run of digits can overflow: "99999" goes through
      // 9, 99 and 999 to 1023 and stays there.
      number = std::min(number * 10 + (*next_++ - '0'), kLongestOutput);
    }
    return number;
  }

  Size TakeSize() {
    if (Take('h')) return Size::Short;
    if (Take('l') || Take('w')) return Size::Long;
    if (!Take('I')) return Size::Plain;
    // "I32" is the plain size; "I64", or "I" without a number, means 64 bits.
    return TakeNumber() == 32 ? Size::Plain : Size::Bits64;
  }

  // Starts just behind the percent sign. The flags are taken in the order '-', '#', '0', and
  // "%-5d" with 42 gives "42" and three spaces.
  String FormatField() {
    // A braced list is evaluated from left to right.
    const Field field{Take('-'), Take('#'), Take('0'), TakeNumber(), Take('.') ? TakeNumber() : 0,
                      TakeSize()};
    // When the format ends inside a field, the position must stay on the final zero, or WriteTo
    // would run past it.
    if (*next_ == 0) return {};
    String text = FormatArgument(*next_++, field);
    if (text.size() < field.width)
      text.insert(field.left ? text.size() : 0, field.width - text.size(), ' ');
    return text;
  }

  String FormatArgument(Char type, const Field& field) {
    // The capital letters take the other width of text.
    const bool own_width = type == 's' || type == 'c';
    // Without a size, 's' takes the formatter's own width and 'S' the other one. With a size the
    // letter's case does not matter: 'h' is narrow, and 'l' or 'w' is wide.
    const bool wide = field.size == Size::Plain ? own_width == kWide : field.size == Size::Long;
    switch (type) {
      case 'c':
      case 'C': return wide ? FormatCharacter<WCHAR>() : FormatCharacter<char>();
      case 's':
      case 'S': return wide ? FormatText<WCHAR>(field) : FormatText<char>(field);
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X': return FormatNumber(type, field);
      // Any other letter stands for itself and takes no argument, which is how "%%" gives "%".
      default: return {type};
    }
  }

  template <typename Source>
  static String Convert(std::basic_string_view<Source> text) {
    // Text of the formatter's own width is copied as it is; the other width goes through the codec
    // of the current ANSI code page.
    if constexpr (sizeof(Source) == sizeof(Char)) {
      return String(text);
    } else if constexpr (kWide) {
      return Codec::Find(GetACP())->Decode(text);
    } else {
      Substitution substitution;
      return Codec::Find(GetACP())->Encode(text, substitution);
    }
  }

  template <typename Source>
  String FormatCharacter() {
    // Small integer types are promoted to int when passed as variable arguments, so they must be
    // read as int.
    const auto character = static_cast<Source>(va_arg(arguments_, int));
    return Convert<Source>({&character, 1});
  }

  template <typename Source>
  String FormatText(const Field& field) {
    const Source* const text = va_arg(arguments_, const Source*);
    // The argument has been taken even if it is null, so the fields after it still match theirs.
    // The empty text is padded as usual.
    if (text == nullptr) return {};
    // The precision counts characters after the conversion. Zero is the same as none, so "%.0s"
    // does not shorten the text.
    return Convert<Source>(text).substr(0, field.precision != 0 ? field.precision : String::npos);
  }

  String FormatNumber(Char type, const Field& field) {
    const bool is_signed = type == 'd' || type == 'i';
    const bool is_hex = type == 'x' || type == 'X';
    // The two reads differ in their type alone, which clang-tidy does not compare.
    uint64_t value =  // NOLINTNEXTLINE(bugprone-branch-clone)
        field.size == Size::Bits64 ? va_arg(arguments_, uint64_t) : va_arg(arguments_, uint32_t);
    // Extends the sign to 64 bits: 0xFFFFFFFF becomes -1, which the test below then sees as
    // negative.
    if (is_signed && field.size != Size::Bits64) value = static_cast<int32_t>(value);
    const bool negative = is_signed && static_cast<int64_t>(value) < 0;

    // The largest value, 18446744073709551615, has exactly 20 digits, and the sign is added
    // elsewhere.
    char digits[20];
    // Subtracting from 0 without a sign gives the right magnitude even for the lowest 64-bit
    // number, whose positive counterpart does not fit into int64_t.
    char* const end =
        std::to_chars(digits, std::end(digits), negative ? 0 - value : value, is_hex ? 16 : 10).ptr;
    String number(digits, end);
    if (type == 'X') std::ranges::transform(number, number.begin(), ToUpper);
    const String prefix = negative                   ? String{'-'}
                          : is_hex && field.prefixed ? String{'0', type}
                                                     : String();
    const size_t padded_width = field.zeros && !field.left ? field.width : 0;
    // The zeros fill the width that the prefix leaves: "%05d" with -42 has length 4, so "0042"
    // becomes "-0042". The inner minimum keeps the subtraction from wrapping when the width is
    // smaller than the prefix.
    const size_t length =
        std::max(field.precision, padded_width - std::min(padded_width, prefix.size()));
    if (number.size() < length) number.insert(0, length - number.size(), '0');
    return prefix + number;
  }

  const Char* next_;
  va_list arguments_;
};

// An empty result means that there is no text for the code, which FormatMessageA turns into an
// error.
std::string_view SystemMessage(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND: return "The file was not found.\r\n";
    case ERROR_ACCESS_DENIED: return "Access was refused.\r\n";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return "There is not enough memory.\r\n";
    case ERROR_INVALID_PARAMETER: return "A parameter is wrong.\r\n";
    case ERROR_INVALID_ADDRESS: return "An invalid address was used.\r\n";
    case ERROR_ARITHMETIC_OVERFLOW: return "A result does not fit into 32 bits.\r\n";
    case ERROR_STACK_OVERFLOW: return "The stack has overflowed.\r\n";
    case ERROR_UNIDENTIFIED_ERROR: return "The cause of the failure is not known.\r\n";
    case ERROR_INTERNAL_ERROR: return "There was an internal error.\r\n";
    case ERROR_NO_SYSTEM_RESOURCES: return "The system is out of resources.\r\n";
    default: return {};
  }
}

}  // namespace
}  // namespace standin

using namespace standin;

int wvsprintfA(char* buffer, const char* format, va_list arguments) {
  return Formatter<char>(format, arguments).WriteTo(buffer);
}

int wvsprintfW(WCHAR* buffer, const WCHAR* format, va_list arguments) {
  return Formatter<WCHAR>(format, arguments).WriteTo(buffer);
}

DWORD FormatMessageA(DWORD, const void*, DWORD message, DWORD, char* buffer, DWORD size, void*) {
  if (ShouldFail(__func__)) return 0;
  const std::string_view text = SystemMessage(message);
  if (text.empty()) return FailWith(ERROR_MR_MID_NOT_FOUND, 0);
  // The size includes room for the final zero, so a text of exactly that length does not fit.
  if (text.size() >= size) return FailWith(ERROR_INSUFFICIENT_BUFFER, 0);
  buffer[text.copy(buffer, size)] = '\0';
  return static_cast<DWORD>(text.size());
}

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const int64_t product = int64_t{number} * numerator;
  // Widened before taking the absolute value, as that of INT_MIN does not fit into an int.
  const int64_t divisor = std::abs(int64_t{denominator});
  // Adding half the divisor rounds halves away from zero: -7 * 1 / 2 has the magnitude (7 + 1) / 2
  // = 4 and gives -4.
  const int64_t magnitude = (std::abs(product) + divisor / 2) / divisor;
  // Too large a result gives -1, as a denominator of 0 does; a caller cannot tell either from a
  // true -1.
  if (magnitude > INT_MAX) return -1;
  return static_cast<int>((product < 0) != (denominator < 0) ? -magnitude : magnitude);
}
