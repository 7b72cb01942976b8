#include "settings/printer/FunctionCharacters.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

#include "foundation/diagnostics/BoundText.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/system/OFile.h"
#include "foundation/text/CharacterSets.h"
#include "foundation/text/HexDigits.h"
#include "settings/printer/IncludedFileBudget.h"
#include "settings/printer/PrinterSettingsBounds.h"

namespace kestrun {
namespace {

// By code.
constexpr std::string_view kControlNames[] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",  "SP",
};

// The length of the longest name of a control code.
constexpr size_t kLongestControlName =
    std::ranges::max(kControlNames, {}, &std::string_view::size).size();

std::optional<char> FindControlCode(std::string_view name) {
  for (size_t code = 0; code < std::size(kControlNames); ++code) {
    if (StringCompareNoCase(name, kControlNames[code]) == 0) return static_cast<char>(code);
  }
  if (StringCompareNoCase(name, "DEL") == 0) return '\x7F';
  return std::nullopt;
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// One walk through a text, which it rewrites in place: no sequence stands for more bytes than it is
// written with, so what has been written never overtakes what is still to be read.
class Expander {
 public:
  Expander(std::string& text, char function_character, uint32_t code_page)
      : text_(text),
        rest_(text),
        last_closing_(text.rfind('>')),
        function_character_(function_character),
        code_page_(code_page) {}

  void Run() && {
    while (!rest_.empty()) {
      MovePlainBytes();
      if (rest_.empty()) break;
      const char c = Take();
      if (IsLineBreak(c) && DropsLineBreak()) continue;
      if (c != function_character_) {
        Emit(c);
      } else if (!rest_.empty()) {
        ExpandSequence(Take());
      }
    }
    text_.resize(written_);
  }

 private:
  // Most of a long text, and of an included file above all, stands for itself.
  void MovePlainBytes() {
    const auto plain = [this](char c) {
      return static_cast<BYTE>(c) < 0x80 && c != function_character_ && !IsLineBreak(c);
    };
    const size_t count = std::ranges::find_if_not(rest_, plain) - rest_.begin();
    std::memmove(text_.data() + written_, rest_.data(), count);
    written_ += count;
    rest_.remove_prefix(count);
  }

  char Take() {
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }

  // A lead byte takes the text's next byte along, even when a sequence has produced it: the
  // contents of existing bar codes depend on that.
  void Emit(char c) {
    text_[written_++] = c;
    const auto byte = static_cast<BYTE>(c);
    if (byte >= 0x80 && !rest_.empty() && IsDBCSLeadByteEx(code_page_, byte)) {
      text_[written_++] = Take();
    }
  }

  bool DropsLineBreak() const {
    const bool trailing = rest_.empty() || (rest_.size() == 1 && IsLineBreak(rest_.front()));
    return trailing ? drop_trailing_breaks_ : drop_inner_breaks_;
  }

  void ExpandSequence(char selector) {
    if (selector == function_character_) return Emit(selector);
    switch (selector) {
      case '#': return ExpandHexByte();
      case '<': return ExpandControlName();
      case '0': return Emit('\0');
      case '-': drop_trailing_breaks_ = true; return;
      case '&': drop_inner_breaks_ = true; return;
      case '"': function_character_ = '\0'; return;
      default: break;
    }
    if (selector >= '@' && selector <= '_') return Emit(static_cast<char>(selector & 0x1F));
    // Bar code data has sequences of its own, such as ^1, which must get through.
    text_[written_++] = function_character_;
    Emit(selector);
  }

  void ExpandHexByte() {
    if (rest_.size() < 2) {
      rest_ = {};
      return Emit('\0');
    }
    const int high = UncheckedHexValue(Take());
    Emit(static_cast<char>(high * 16 + UncheckedHexValue(Take())));
  }

  // A name that is not closed drops the rest of the text. Only a closing bracket near enough for
  // a name is looked for, so that a long text of unknown names is read once.
  void ExpandControlName() {
    if (last_closing_ == std::string_view::npos || last_closing_ < Position()) {
      rest_ = {};
      return;
    }
    const size_t end = rest_.substr(0, kLongestControlName + 1).find('>');
    const std::optional<char> code =
        end == std::string_view::npos ? std::nullopt : FindControlCode(rest_.substr(0, end));
    if (code) rest_.remove_prefix(end + 1);
    Emit(code.value_or('<'));
  }

  // Of the rest, in the whole text.
  size_t Position() const { return static_cast<size_t>(rest_.data() - text_.data()); }

  std::string& text_;
  std::string_view rest_;
  const size_t last_closing_;  // in the whole text
  char function_character_;
  const uint32_t code_page_;
  bool drop_trailing_breaks_ = false;
  bool drop_inner_breaks_ = false;
  size_t written_ = 0;
};

// The text as far as its first NUL.
void CutAtNul(std::string& text) { text.resize(TextOf(text).size()); }

// Empty when the file cannot be read in full. A pipe or a device might never end, so only a file
// on a disk is read, and only once its size has been paid for.
std::string ReadIncludedFile(OString name, IncludedFileBudget& budget) {
  OFile file(name.Trim().TrimQuotes(), OFile::ReadAccess);
  if (!file.IsOpen()) return {};
  if (!file.IsOrdinaryFile()) {
    ReportDamagedData("An included file is no ordinary file on a disk.");
    return {};
  }
  const std::optional<uint64_t> size = file.GetLargeSize();
  if (!size) return {};
  if (*size > kMaxIncludedFileBytes) {
    ReportDamagedData("An included file is larger than " +
                      DescribeByteCount(kMaxIncludedFileBytes) + ".");
    return {};
  }
  if (!budget.Take(*size)) return {};
  std::string contents(*size, '\0');
  if (file.Read({reinterpret_cast<uint8_t*>(contents.data()), contents.size()}) != *size) return {};
  CutAtNul(contents);
  return contents;
}

}  // namespace

std::string ExpandFunctionCharacters(std::string_view text, char function_character,
                                     uint8_t character_set, IncludedFileBudget& budget) {
  const char inclusion[] = {function_character, '?'};
  std::string expanded(TextOf(text));
  for (int depth = 0; expanded.starts_with({inclusion, sizeof inclusion}); ++depth) {
    if (depth == kMaxInclusions) {
      ReportDamagedData("Included files include one another more than " +
                        OString::FromUnsigned(kMaxInclusions) + " deep.");
      return {};
    }
    expanded = ReadIncludedFile(std::string_view(expanded).substr(sizeof inclusion), budget);
  }
  Expander(expanded, function_character, CharsetToCodePage(character_set)).Run();
  return expanded;
}

std::string ExpandFunctionCharacters(std::string_view text, char function_character,
                                     uint8_t character_set, IncludedFileBudget* budget) {
  IncludedFileBudget own;
  return ExpandFunctionCharacters(text, function_character, character_set, budget ? *budget : own);
}

}  // namespace kestrun
