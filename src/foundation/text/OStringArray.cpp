#include "foundation/text/OStringArray.h"

#include <algorithm>
#include <vector>

#include "foundation/text/TextFunctions.h"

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

// OString::Compare is no strict order over every mix of strings (narrow bytes compare signed, wide
// units unsigned), so the array is sorted by a key that orders exactly as it does, where the
// strings allow one: narrow strings of one code page by their signed bytes and the terminating
// NUL, or wide units where every narrow string is ASCII, whose bytes are its units. Registry names
// are always of the second kind. Any other mix keeps the exchange sort that the order is defined
// by, and so do texts that compare equal but differ in code page, whose places only that sort
// gives. (The forms that a string holds show in nothing but the code page for such texts.)
void OStringArray::Sort() {
  if (GetSize() < 2) return;
  const auto is_ascii = [](const OString& text) { return IsAscii(text.Narrow()); };
  const uint32_t code_page = GetAt(0).GetCodePage();
  const bool narrow = std::none_of(begin(), end(), [&](const OString& text) {
    return text.NeedsWideForm() || text.GetCodePage() != code_page;
  });
  const bool wide = std::all_of(
      begin(), end(), [&](const OString& text) { return text.NeedsWideForm() || is_ascii(text); });
  const auto narrow_key = [](const OString& text) {
    std::string key(text.Narrow());
    key.push_back('\0');
    for (char& c : key) c = static_cast<char>(static_cast<int8_t>(c) + 0x80);
    return key;
  };
  const auto wide_key = [](const OString& text) {
    if (text.NeedsWideForm()) return WideString(text.Wide());
    const std::string_view bytes = text.Narrow();
    return WideString(bytes.begin(), bytes.end());
  };
  if (narrow ? SortByKey(narrow_key) : wide && SortByKey(wide_key)) return;
  for (auto first = begin(); first != end(); ++first) {
    for (auto later = first + 1; later != end(); ++later) {
      if (first->Compare(*later) > 0) std::iter_swap(first, later);
    }
  }
}

template <typename MakeKey>
bool OStringArray::SortByKey(MakeKey make_key) {
  using Key = decltype(make_key(GetAt(0)));
  std::vector<std::pair<Key, int>> keyed;
  keyed.reserve(GetSize());
  for (int i = 0; i < GetSize(); ++i) keyed.emplace_back(make_key(GetAt(i)), i);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& left, const auto& right) { return left.first < right.first; });
  for (size_t i = 1; i < keyed.size(); ++i) {
    if (keyed[i - 1].first != keyed[i].first) continue;
    if (GetAt(keyed[i - 1].second).GetCodePage() != GetAt(keyed[i].second).GetCodePage()) {
      return false;
    }
  }
  std::vector<OString> texts;
  texts.reserve(keyed.size());
  for (const auto& [key, index] : keyed) texts.push_back(std::move((*this)[index]));
  std::move(texts.begin(), texts.end(), begin());
  return true;
}

template <typename Text>
bool OStringArray::Holds(const Text& text, LetterCase letter_case) const {
  return std::any_of(begin(), end(), [&](const OString& element) {
    return letter_case == LetterCase::Match ? element == text : element.EqualsNoCase(text);
  });
}

bool OStringArray::Contains(const OString& text, LetterCase letter_case) const {
  return Holds(text, letter_case);
}

bool OStringArray::ContainsAnsi(std::string_view text, LetterCase letter_case) const {
  return Holds(text, letter_case);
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
