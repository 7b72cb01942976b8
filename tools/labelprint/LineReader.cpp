/*
 * Consumes one line from the front through rest_, a view, so the line's characters must outlive
 * the reader. Between calls rest_ is empty or starts at something other than a blank or a comment,
 * which lets AtEnd be a plain emptiness test. Skip restores that state after each word, and Text
 * does so after its closing quote. Numbers and hex words are checked before they are taken, so
 * FailExpecting can still quote them.
 */
#include "tools/labelprint/LineReader.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "standin/kernel/Unicode.h"

namespace labelprint {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kWordEnds = " \t\r#";
constexpr size_t kCodeUnitDigits = 4;

// The whole of `digits` must be used up. Empty input, a sign, a stray character or a value above
// 32 bits gives nullopt.
std::optional<uint32_t> ParseDigits(std::string_view digits, int base) {
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<int64_t> ParseNumber(std::string_view word) {
  const bool negative = word.starts_with('-');
  if (negative) word.remove_prefix(1);
  const auto value =
      word.starts_with("0x") ? ParseDigits(word.substr(2), 16) : ParseDigits(word, 10);
  if (!value) return std::nullopt;
  // Widening comes before the negation, so "-0x10" gives -16 and even -4294967295 fits.
  return negative ? -int64_t{*value} : int64_t{*value};
}

std::u16string Decode(std::string_view utf8) {
  std::u16string text = standin::ToUtf16(utf8);
  // Malformed bytes do not survive the round trip, so a difference exposes them.
  if (standin::ToUtf8(text) != utf8) throw JobError("the text is not UTF-8");
  return text;
}

}  // namespace

void LineReader::ExpectEnd() const {
  if (!AtEnd()) FailExpecting("the end of the line");
}

bool LineReader::Accept(std::string_view word) {
  if (!NextIs(word)) return false;
  Skip(word.size());
  return true;
}

std::string_view LineReader::Word(std::string_view what) {
  if (AtEnd()) FailExpecting(what);
  const std::string_view word = NextWord();
  Skip(word.size());
  return word;
}

int64_t LineReader::Number(std::string_view what, int64_t least, int64_t most) {
  const std::optional<int64_t> value = ParseNumber(NextWord());
  if (!value || *value < least || *value > most) {
    FailExpecting(std::string(what) + ", a number from " + std::to_string(least) + " to " +
                  std::to_string(most));
  }
  Skip(NextWord().size());
  return *value;
}

std::vector<uint8_t> LineReader::Hex(std::string_view what) {
  const std::string_view word = NextWord();
  std::vector<uint8_t> bytes;
  for (size_t at = 0; at + 2 <= word.size(); at += 2) {
    // A bad pair adds no byte and an odd last digit is never read, so the size check below catches
    // both: "0A1" yields one byte for three characters.
    if (const auto byte = ParseDigits(word.substr(at, 2), 16)) bytes.push_back(*byte);
  }
  if (bytes.empty() || bytes.size() * 2 != word.size()) {
    FailExpecting(std::string(what) + ", pairs of hexadecimal digits");
  }
  Skip(word.size());
  return bytes;
}

std::u16string LineReader::Text(std::string_view what) {
  if (!rest_.starts_with('"')) FailExpecting(std::string(what) + " in double quotes");
  rest_.remove_prefix(1);
  std::u16string text;
  while (true) {
    const size_t stop = rest_.find_first_of("\"\\");
    if (stop == std::string_view::npos) throw JobError("the text has no closing quote");
    // Quotes and backslashes are ASCII and never occur inside a multibyte UTF-8 sequence, so each
    // piece can be decoded alone. Blanks and '#' between the quotes are kept.
    text += Decode(rest_.substr(0, stop));
    const bool closed = rest_[stop] == '"';
    rest_.remove_prefix(stop + 1);
    if (closed) break;
    text += EscapedCharacter();
  }
  SkipBlanks();
  return text;
}

char16_t LineReader::EscapedCharacter() {
  // Empty when the line ends after the backslash, which then fails as an unknown escape.
  const std::string_view letter = rest_.substr(0, 1);
  rest_.remove_prefix(letter.size());
  if (letter == "\"" || letter == "\\") return static_cast<char16_t>(letter.front());
  if (letter == "r") return u'\r';
  if (letter == "n") return u'\n';
  if (letter != "u") throw JobError("unknown escape \\" + std::string(letter));
  const auto unit = ParseDigits(rest_.substr(0, kCodeUnitDigits), 16);
  if (!unit || rest_.size() < kCodeUnitDigits) throw JobError("\\u needs four hexadecimal digits");
  rest_.remove_prefix(kCodeUnitDigits);
  return static_cast<char16_t>(*unit);
}

void LineReader::FailExpecting(std::string_view what) const {
  const std::string found = AtEnd() ? "" : ", not '" + std::string(NextWord()) + "'";
  throw JobError("expected " + std::string(what) + found);
}

std::string_view LineReader::NextWord() const {
  return rest_.substr(0, rest_.find_first_of(kWordEnds));
}

void LineReader::Skip(size_t count) {
  rest_.remove_prefix(count);
  SkipBlanks();
}

void LineReader::SkipBlanks() {
  // find_first_not_of gives npos when only blanks are left, and remove_prefix must not go past the
  // end.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
  if (rest_.starts_with('#')) rest_ = {};
}

}  // namespace labelprint
