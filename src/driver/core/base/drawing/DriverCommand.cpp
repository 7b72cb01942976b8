#include "driver/core/base/drawing/DriverCommand.h"

#include <algorithm>

#include "foundation/math/OMeasure.h"

namespace kestrun {
namespace {

// Where the pieces of a command's text begin and end, in the form of the text in which its pieces
// are cut out. Each character is read once, however many arguments there are.
struct Piece {
  size_t begin;
  size_t end;
  bool quoted = false;  // kept whole; other arguments lose their trailing blanks
};

template <typename Char>
std::vector<Piece> CutIntoPieces(std::basic_string_view<Char> text) {
  const auto skip_blanks = [text](size_t position) {
    while (position < text.size() && text[position] == Char{' '}) ++position;
    return position;
  };
  // Up to the next `end` or the end of the text; `position` then lies past that character.
  const auto take_up_to = [text](size_t& position, Char end) {
    const size_t begin = std::min(position, text.size());
    const size_t found = std::min(text.find(end, begin), text.size());
    position = found + 1;
    return Piece{begin, found};
  };
  size_t position = skip_blanks(0);
  std::vector<Piece> pieces = {take_up_to(position, Char{' '})};
  for (position = skip_blanks(position); position < text.size(); position = skip_blanks(position)) {
    if (text[position] != Char{'"'}) {
      pieces.push_back(take_up_to(position, Char{','}));
      continue;
    }
    if (text.find(Char{'"'}, ++position) == text.npos) break;
    pieces.push_back(take_up_to(position, Char{'"'}));
    pieces.back().quoted = true;
    take_up_to(position, Char{','});
  }
  return pieces;
}

}  // namespace

DriverCommand::DriverCommand(const OString& text) {
  const std::vector<Piece> pieces =
      text.NeedsWideForm() ? CutIntoPieces(text.Wide()) : CutIntoPieces(text.Narrow());
  const auto cut = [&text](const Piece& piece) {
    return text.Mid(static_cast<int>(piece.begin), static_cast<int>(piece.end - piece.begin));
  };
  name_ = cut(pieces.front());
  for (size_t index = 1; index < pieces.size(); ++index) {
    OString argument = cut(pieces[index]);
    arguments_.push_back(pieces[index].quoted ? argument : argument.TrimRight(" "));
  }
}

OString DriverCommand::GetArg(size_t index, const OString& fallback) const {
  if (index > arguments_.size()) return fallback;
  const OString& argument = index == 0 ? name_ : arguments_[index - 1];
  return argument.IsEmpty() ? fallback : argument;
}

OString DriverCommand::GetNamedArg(const OString& key) const {
  const OString prefix = key + '=';
  for (const OString& argument : arguments_) {
    if (argument.StartsWithNoCase(prefix)) return argument.Mid(prefix.GetLength());
  }
  return {};
}

bool DriverCommand::HasArg(const OString& flag) const {
  return std::any_of(arguments_.begin(), arguments_.end(),
                     [&flag](const OString& argument) { return argument.EqualsNoCase(flag); });
}

int32_t DriverCommand::ParseMeasure(const OString& text, int32_t dots_per_inch) {
  for (const char* unit : {"mm", "cm", "in"}) {
    if (text.Find(unit) != kNotFound)
      return OMeasure::FromText(text).GetDots(static_cast<uint32_t>(dots_per_inch));
  }
  return text.ToInt();
}

}  // namespace kestrun
