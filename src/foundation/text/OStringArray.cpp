#include "foundation/text/OStringArray.h"

namespace kestrun {
namespace {

template <typename Char>
std::basic_string<Char> JoinWithNuls(const OStringArray& texts,
                                     std::basic_string_view<Char> (OString::*form)() const) {
  std::basic_string<Char> list;
  for (const OString& text : texts) {
    const std::basic_string_view<Char> units = (text.*form)();
    if (!units.empty()) list.append(units).push_back(Char{});
  }
  list.push_back(Char{});
  return list;
}

template <typename View>
void AddNulSeparated(OStringArray& texts, View list) {
  for (View text = TextOf(list); !text.empty(); text = TextOf(list)) {
    texts.Add(text);
    list.remove_prefix(std::min(text.size() + 1, list.size()));
  }
}

}  // namespace

OStringArray OStringArray::Split(const OString& text, const OString& separator) {
  if (text.IsEmpty()) return {};
  const int separator_length = separator.GetLength();
  if (separator_length == 0) return {text};
  OStringArray pieces;
  int start = 0;
  for (int end = text.Find(separator); end != kNotFound; end = text.Find(separator, start)) {
    pieces.Add(text.Mid(start, end - start));
    start = end + separator_length;
  }
  pieces.Add(text.Mid(start));
  return pieces;
}

OStringArray OStringArray::SplitWide(const OString& text, WideView separator) {
  return Split(text, separator);
}

OStringArray OStringArray::SplitAny(const OString& text, std::string_view set) {
  if (text.IsEmpty()) return {};
  OStringArray pieces;
  std::string_view rest = text.Narrow();
  for (size_t end = rest.find_first_of(set); end != rest.npos; end = rest.find_first_of(set)) {
    pieces.Add(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  pieces.Add(rest);
  return pieces;
}

OString OStringArray::Join(const OString& separator) const {
  OString joined;
  for (int i = 0; i < GetSize(); ++i) {
    if (i > 0) joined += separator;
    joined += GetAt(i);
  }
  return joined;
}

// An exchange sort, because OString::Compare is not the strict order that std::sort relies on.
void OStringArray::Sort() {
  for (auto first = begin(); first != end(); ++first) {
    for (auto later = first + 1; later != end(); ++later) {
      if (first->Compare(*later) > 0) std::iter_swap(first, later);
    }
  }
}

bool OStringArray::Contains(const OString& text, LetterCase letter_case) const {
  return std::any_of(begin(), end(), [&](const OString& element) {
    return letter_case == LetterCase::Match ? element == text : element.EqualsNoCase(text);
  });
}

void OStringArray::RemoveMissing(const OStringArray& other, LetterCase letter_case) {
  for (int i = GetUpperBound(); i >= 0; --i) {
    if (!other.Contains(GetAt(i), letter_case)) RemoveAt(i);
  }
}

void OStringArray::AddMissing(const OStringArray& other, LetterCase letter_case) {
  for (const OString& text : other) {
    if (!Contains(text, letter_case)) Add(text);
  }
}

WideString OStringArray::ToMultiString() const { return JoinWithNuls(*this, &OString::Wide); }

void OStringArray::FromMultiString(WideView list) { AddNulSeparated(*this, list); }

Bytes OStringArray::ToBytes() const {
  const std::string list = JoinWithNuls(*this, &OString::Narrow);
  return {list.begin(), list.end()};
}

void OStringArray::FromBytes(ByteView list) { AddNulSeparated(*this, AsText(list)); }

}  // namespace kestrun
