#include "fonts/datafonts/encoders/Code128.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "fonts/datafonts/encoders/ByteText.h"

namespace kestrun {
namespace {

enum class CodeSet { A, B, C };

constexpr char kCaret = '^';
constexpr size_t kExtendedRunToLatch = 4;

bool IsAutomatic(Code128Mode mode) {
  return mode == Code128Mode::Auto || mode == Code128Mode::AutoA || mode > Code128Mode::FixedC;
}

bool IsFunctionCode(char c) { return IsByteInRange(c, kTextFnc1, kTextFnc4); }
bool IsOnlyInSetA(char c) { return IsByteInRange(c, 0, 31); }
bool IsOnlyInSetB(char c) { return IsByteInRange(c, 96, 127); }

// Of the function characters, set C has FNC1 alone.
bool SetHolds(CodeSet set, char c) {
  if (set == CodeSet::C) return IsAsciiDigit(c) || c == kTextFnc1;
  return !(set == CodeSet::A ? IsOnlyInSetB(c) : IsOnlyInSetA(c));
}

CodeSet OtherSet(CodeSet set) { return set == CodeSet::A ? CodeSet::B : CodeSet::A; }

char StartOf(CodeSet set) {
  return set == CodeSet::A ? kCode128StartA : set == CodeSet::B ? kCode128StartB : kCode128StartC;
}

char SwitchTo(CodeSet set) {
  return set == CodeSet::A ? kCode128CodeA : set == CodeSet::B ? kCode128CodeB : kCode128CodeC;
}

char SymbolOf(char c, CodeSet set) {
  switch (c) {
    case kTextFnc1: return kCode128Fnc1;
    case kTextFnc2: return kCode128Fnc2;
    case kTextFnc3: return kCode128Fnc3;
    case kTextFnc4: return set == CodeSet::A ? kCode128CodeA : kCode128CodeB;
    default: return c;
  }
}

std::string StartSymbol(CodeSet set, bool leading_fnc1) {
  std::string symbol(1, StartOf(set));
  if (leading_fnc1) symbol += kCode128Fnc1;
  return symbol;
}

// Set C holds pairs, so an odd run of digits at the head of `rest` gets a zero in front.
void PadOddDigitRun(std::string& symbol, std::string_view rest) {
  if (std::min(rest.find_first_not_of(kDecimalDigits), rest.size()) % 2 != 0) symbol += '0';
}

// A character of the text as drawn, or a function code that was written "^1" to "^4".
struct Token {
  char value;
  bool is_function;

  bool IsExtended() const { return !is_function && IsByteInRange(value, 128, 255); }
};

std::vector<Token> Tokenize(std::string_view text, Code128Mode mode) {
  std::vector<Token> tokens;
  tokens.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char selector = text[i] == kCaret && i + 1 < text.size() ? text[i + 1] : '\0';
    if (IsByteInRange(selector, '1', '4')) {
      tokens.push_back({static_cast<char>(kTextFnc1 + (selector - '1')), true});
      ++i;
    } else if (selector == kCaret && mode == Code128Mode::Manual) {
      tokens.insert(tokens.end(), 2, {kCaret, false});
      ++i;
    } else {
      tokens.push_back({text[i], false});
    }
  }
  return tokens;
}

// One FNC4 flips the high bit of the next character; two flip it until two more follow.
std::string SpellExtendedCharacters(std::vector<Token> tokens) {
  // Byte 0x80 would be spelt with a NUL, which ends a record's data.
  std::erase_if(tokens, [](const Token& token) { return token.value == '\x80'; });

  const auto is_worth_a_latch = [&](size_t first) {
    return tokens.size() - first >= kExtendedRunToLatch &&
           std::all_of(&tokens[first], &tokens[first] + kExtendedRunToLatch,
                       [](const Token& token) { return token.is_function || token.IsExtended(); });
  };
  const auto is_worth_an_unlatch = [&](size_t first) {
    return first + 1 < tokens.size() ? !tokens[first + 1].IsExtended()
                                     : tokens[first].value == kCaret;
  };

  std::string text;
  text.reserve(tokens.size());
  bool latched = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token token = tokens[i];
    if (!token.is_function && token.IsExtended() != latched) {
      text += kTextFnc4;
      if (latched ? is_worth_an_unlatch(i) : is_worth_a_latch(i)) {
        text += kTextFnc4;
        latched = !latched;
      }
    }
    text += token.IsExtended() ? static_cast<char>(token.value & 0x7F) : token.value;
  }
  return text;
}

std::string EncodeFixed(std::string_view text, CodeSet set, bool leading_fnc1) {
  std::string symbol = StartSymbol(set, leading_fnc1);
  for (size_t i = 0; i <= text.size(); ++i) {
    if (set == CodeSet::C && (i == 0 || text[i - 1] == kTextFnc1)) {
      PadOddDigitRun(symbol, text.substr(i));
    }
    if (i < text.size()) symbol += SymbolOf(text[i], set);
  }
  return symbol;
}

// Follows the switches ("^A", "^B", "^C") and shifts ("^S") that are written into the text.
class ManualEncoder {
 public:
  explicit ManualEncoder(std::string_view text) : rest_(text) {}

  std::string Encode() {
    WriteStart();
    while (!rest_.empty()) {
      const char c = Take();
      if (c != kCaret) {
        WriteCharacter(c);
      } else if (!rest_.empty()) {
        FollowSelector(Take());
      }
    }
    CloseDigitRun();
    return std::move(symbol_);
  }

 private:
  static std::optional<CodeSet> SetNamed(char letter) {
    switch (ToUpperAscii(letter)) {
      case 'A': return CodeSet::A;
      case 'B': return CodeSet::B;
      case 'C': return CodeSet::C;
      default: return std::nullopt;
    }
  }

  char Take() {
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }

  void Enter(CodeSet set, char announcement) {
    CloseDigitRun();
    set_ = set;
    shifted_ = false;
    symbol_ += announcement;
  }

  void WriteStart() {
    std::optional<CodeSet> set;
    if (rest_.size() >= 2 && rest_[0] == kCaret) set = SetNamed(rest_[1]);
    if (set) {
      rest_.remove_prefix(2);
    } else {
      set = !rest_.empty() && IsOnlyInSetA(rest_[0]) ? CodeSet::A : CodeSet::B;
    }
    Enter(*set, StartOf(*set));
  }

  // A switch is written even when it names the current set, where it reads as FNC4.
  void FollowSelector(char selector) {
    if (const std::optional<CodeSet> set = SetNamed(selector)) {
      Enter(*set, SwitchTo(*set));
    } else if (ToUpperAscii(selector) == 'S') {
      shifted_ = set_ != CodeSet::C;
    } else if (selector == kCaret) {
      WriteCharacter(kCaret);
    }
  }

  void WriteCharacter(char c) {
    const CodeSet set = std::exchange(shifted_, false) ? OtherSet(set_) : set_;
    if (!SetHolds(set, c)) return;
    if (set == CodeSet::C && c != kTextFnc1) {
      digit_run_ += c;
      return;
    }
    CloseDigitRun();
    if (set != set_) symbol_ += kCode128Shift;
    symbol_ += SymbolOf(c, set);
  }

  // Set C holds pairs, so an odd run gets a zero in front. The run is known only where it ends,
  // at FNC1, a switch or the end of the text, since set C drops the other codes within it.
  void CloseDigitRun() {
    if (digit_run_.size() % 2 != 0) symbol_ += '0';
    symbol_ += digit_run_;
    digit_run_.clear();
  }

  std::string_view rest_;
  std::string symbol_;
  std::string digit_run_;  // of set C, not yet written
  CodeSet set_ = CodeSet::B;
  bool shifted_ = false;
};

// Chooses the code sets by looking ahead.
class AutomaticEncoder {
 public:
  AutomaticEncoder(std::string_view text, CodeSet preferred)
      : text_(text), preferred_(preferred), is_digit_(FindTrueDigits(text)) {}

  std::string Encode(bool leading_fnc1) {
    const DigitRun leading = MeasureDigitRun();
    const bool starts_in_c = leading.digit_pairs >= 1;
    set_ = starts_in_c ? CodeSet::C : ChooseSet();
    symbol_ = StartSymbol(set_, leading_fnc1);
    if (starts_in_c) WriteDigitRun(leading);

    while (position_ < text_.size()) {
      WriteCharacter(text_[position_++]);
      // An odd run is left for one more digit, after which it is even.
      const DigitRun run = MeasureDigitRun();
      if (run.digit_pairs >= 2 && (!run.has_odd_digit || text_[position_] == kTextFnc1)) {
        symbol_ += kCode128CodeC;
        WriteDigitRun(run);
      }
    }
    return std::move(symbol_);
  }

 private:
  // What set C can hold from the current position on.
  struct DigitRun {
    size_t length = 0;       // in characters of the text
    size_t digit_pairs = 0;  // every FNC1 but a leading one counts as a pair
    bool has_odd_digit = false;
  };

  // Under FNC4 a digit spells an extended character, which set C would lose.
  static std::vector<bool> FindTrueDigits(std::string_view text) {
    std::vector<bool> digits(text.size());
    bool latched = false;
    bool shifted = false;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == kTextFnc4) {
        if (shifted) latched = !latched;
        shifted = !shifted;
      } else if (!IsFunctionCode(text[i])) {
        digits[i] = IsAsciiDigit(text[i]) && !latched && !shifted;
        shifted = false;
      }
    }
    return digits;
  }

  DigitRun MeasureDigitRun() const {
    const auto is_digit = [this](size_t i) { return i < text_.size() && is_digit_[i]; };
    DigitRun run;
    size_t end = position_;
    while (end < text_.size()) {
      const bool is_fnc1 = text_[end] == kTextFnc1;
      if (!is_fnc1 && !(is_digit(end) && is_digit(end + 1))) break;
      if (!is_fnc1 || end != position_) ++run.digit_pairs;
      end += is_fnc1 ? 1 : 2;
    }
    run.length = end - position_;
    run.has_odd_digit = is_digit(end);
    return run;
  }

  // The set of the first character ahead that only one of A and B holds.
  std::optional<CodeSet> FindNeededSet() const {
    for (const char c : text_.substr(position_)) {
      if (IsOnlyInSetA(c)) return CodeSet::A;
      if (IsOnlyInSetB(c)) return CodeSet::B;
    }
    return std::nullopt;
  }

  CodeSet ChooseSet() const { return FindNeededSet().value_or(preferred_); }

  void WriteDigitRun(const DigitRun& run) {
    for (const char c : text_.substr(position_, run.length)) symbol_ += SymbolOf(c, CodeSet::C);
    position_ += run.length;
    if (position_ == text_.size()) return;
    set_ = ChooseSet();
    symbol_ += SwitchTo(set_);
  }

  void WriteCharacter(char c) {
    if (!SetHolds(set_, c)) {
      const bool needed_again = FindNeededSet() == OtherSet(set_);
      if (needed_again) set_ = OtherSet(set_);
      symbol_ += needed_again ? SwitchTo(set_) : kCode128Shift;
    }
    symbol_ += SymbolOf(c, set_);
  }

  std::string_view text_;
  CodeSet preferred_;
  std::vector<bool> is_digit_;
  size_t position_ = 0;
  CodeSet set_ = CodeSet::B;
  std::string symbol_;
};

}  // namespace

std::string TranslateFunctionCodes(std::string text, Code128Mode mode) {
  std::vector<Token> tokens = Tokenize(text, mode);
  std::string().swap(text);
  if (IsAutomatic(mode)) return SpellExtendedCharacters(std::move(tokens));
  // Without FNC4 spelling, a drawn byte above 127 is no character of any set. Those that look like
  // the function codes ("„" in 1252, or a Shift-JIS lead byte) must not become FNC1 to FNC4.
  std::string translated;
  translated.reserve(tokens.size());
  for (const Token& token : tokens) {
    if (token.is_function || !IsFunctionCode(token.value)) translated += token.value;
  }
  return translated;
}

std::string EncodeCode128(std::string_view text, Code128Mode mode, bool leading_fnc1) {
  switch (mode) {
    case Code128Mode::Manual: return ManualEncoder(text).Encode();
    case Code128Mode::FixedA: return EncodeFixed(text, CodeSet::A, leading_fnc1);
    case Code128Mode::FixedB: return EncodeFixed(text, CodeSet::B, leading_fnc1);
    case Code128Mode::FixedC: return EncodeFixed(text, CodeSet::C, leading_fnc1);
    case Code128Mode::AutoA: return AutomaticEncoder(text, CodeSet::A).Encode(leading_fnc1);
    default: return AutomaticEncoder(text, CodeSet::B).Encode(leading_fnc1);
  }
}

}  // namespace kestrun
