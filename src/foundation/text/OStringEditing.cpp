// Searching an OString, cutting it and changing it in place.
#include "foundation/text/OString.h"
#include "foundation/text/OStringData.h"
#include "platform/Kernel.h"

namespace kestrun {
namespace {

// Unicode sets this value aside as no character.
constexpr WCHAR kNoCharacter = 0xFFFF;

// A negative value counts as 0 and one past `limit` as `limit`, so the result can go straight to
// the standard string's calls, which throw on a position behind the end. With a limit of 5, -3
// gives 0 and 9 gives 5.
size_t Clip(int value, size_t limit) {
  return std::min(static_cast<size_t>(std::max(value, 0)), limit);
}

// The length of the run of characters from `set` at either end of `text`.
template <typename View>
int CountLeading(View text, View set) {
  // When the whole text consists of characters from `set`, the search answers npos, which the
  // minimum turns into the full length.
  return static_cast<int>(std::min(text.find_first_not_of(set), text.size()));
}

template <typename View>
int CountTrailing(View text, View set) {
  // ToIndex turns "nothing outside the set" into -1, so a text made up wholly of `set` counts in
  // full: for three blanks, 3 - 1 + 1 = 3. For "ab" and two blanks the last other character is at
  // 1, and 4 - 1 - 1 = 2.
  return static_cast<int>(text.size()) - 1 - ToIndex(text.find_last_not_of(set));
}

constexpr std::string_view kNarrowWhiteSpace = " \t\r\n";
constexpr WideView kWideWhiteSpace = TEXT(" \t\r\n");

// A NUL among the inserted characters ends the text.
template <typename Char>
void InsertInto(std::basic_string<Char>& text, int index, std::basic_string_view<Char> inserted) {
  // The index is clipped, so a negative one inserts at the front and one past the end appends.
  text.insert(Clip(index, text.size()), inserted);
  text.resize(TextOf(text).size());
}

template <typename Char>
void MapAsciiCase(std::basic_string<Char>& text, uint32_t mapping) {
  for (Char& c : text) c = mapping == LCMAP_UPPERCASE ? ToUpperAscii(c) : ToLowerAscii(c);
}

}  // namespace

WCHAR OString::Widen(char c) const {
  if (IsAscii(c)) return static_cast<WCHAR>(c);
  const WideString wide = NarrowToWide({&c, 1}, GetCodePage());
  // A byte that converts to nothing by itself becomes a unit that stands for no character, so that
  // a search does not take it for a NUL.
  return wide.empty() ? kNoCharacter : wide.front();
}

int OString::Find(char c, int start) const {
  return NeedsWideForm() ? Find(Widen(c), start) : NarrowFindOneOf(Narrow(), {&c, 1}, start);
}

int OString::Find(const OString& part, int start) const {
  // Both texts must be searched in one form, so it is enough for either of them to need the wide
  // one. The index then counts wide units, otherwise bytes.
  return NeedsWideForm() || part.NeedsWideForm() ? WideStringFind(Wide(), part.Wide(), start)
                                                 : NarrowStringFind(Narrow(), part.Narrow(), start);
}

int OString::FindOneOf(std::string_view set, int start) const {
  return NarrowFindOneOf(Narrow(), set, start);
}

int OString::ReverseFind(char c) const {
  // As with strrchr, a NUL is found where the text ends, so its index is the length.
  if (c == 0) return GetLength();
  return ToIndex(NeedsWideForm() ? Wide().rfind(Widen(c)) : Narrow().rfind(c));
}

int OString::FindLastOneOf(const OString& set) const {
  return ToIndex(NeedWideCompare(set) ? Wide().find_last_of(set.Wide())
                                      : Narrow().find_last_of(set.Narrow()));
}

OString OString::Mid(int start, int count) const {
  const auto cut = [&](auto text) {
    // Start and count are clipped separately, and substr then stops at the end of the text. Mid(2,
    // 10) of "abcde" becomes start 2 and count 5, and gives "cde".
    const auto piece = text.substr(Clip(start, text.size()), Clip(count, text.size()));
    OString result = *this;
    // A piece as long as the text is the whole text, so the result goes on sharing the block.
    // Otherwise `piece` still points into the block of this string, which stays alive while the
    // result takes its new text.
    if (piece.size() != text.size()) result.Assign(piece);
    return result;
  };
  return NeedsWideForm() ? cut(Wide()) : cut(Narrow());
}

// A count beyond the length makes the start negative, which Mid takes as 0, so the whole text
// comes back. Of five characters, Right(2) starts at 3. A negative count starts at the end and
// gives an empty text.
OString OString::Right(int count) const { return Mid(GetLength() - std::max(count, 0)); }

OString& OString::MakeUpper() { return MapCase(LCMAP_UPPERCASE); }

OString& OString::MakeLower() { return MapCase(LCMAP_LOWERCASE); }

OString& OString::MapCase(uint32_t mapping) {
  // Without the flag for linguistic casing, every locale maps ASCII alike. Either way the result
  // is wide text, which from then on compares by unsigned units.
  if (IsAscii(Wide())) {
    return Edit<WCHAR>([mapping](WideString& text) { MapAsciiCase(text, mapping); });
  }

  // The first call only measures. With a source length of -1 the size includes the NUL, so even an
  // empty text needs 1, and anything less means failure, which leaves the text as it was.
  const int size = LCMapStringW(LOCALE_USER_DEFAULT, mapping, GetWideText(), -1, nullptr, 0);
  if (size < 1) return *this;
  WideString mapped(static_cast<size_t>(size), WCHAR{});
  if (LCMapStringW(LOCALE_USER_DEFAULT, mapping, GetWideText(), -1, mapped.data(), size) > 0) {
    Assign(mapped);
  }
  return *this;
}

OString& OString::Insert(int index, const OString& text) {
  return NeedWideCompare(text) ? InsertWide(index, text.Wide())
                               : InsertNarrow(index, text.Narrow());
}

OString& OString::InsertNarrow(int index, std::string_view text) {
  // Nothing to insert must end here: Edit would give up a shared block and make this form the
  // given one, although the text stays the same.
  if (text.empty()) return *this;
  return Edit<char>([=](std::string& own) { InsertInto(own, index, text); });
}

OString& OString::InsertWide(int index, WideView text) {
  if (text.empty()) return *this;
  return Edit<WCHAR>([=](WideString& own) { InsertInto(own, index, text); });
}

OString& OString::Delete(int index, int count) {
  // A negative index counts as 0 without shortening the count, so Delete(-2, 3) removes the first
  // three characters. A count that reaches past the end removes the rest. With nothing to remove,
  // no edit takes place and a shared block stays shared.
  if (count <= 0 || std::max(index, 0) >= GetLength()) return *this;
  const auto erase = [=](auto& text) {
    text.erase(Clip(index, text.size()), static_cast<size_t>(count));
  };
  return NeedsWideForm() ? Edit<WCHAR>(erase) : Edit<char>(erase);
}

template <typename Char>
int OString::ReplaceIn(std::basic_string_view<Char> old_text,
                       std::basic_string_view<Char> new_text) {
  // An empty `old_text` would be found at the front of `rest` again and again without shortening
  // it, and the loop would not end.
  if (old_text.empty() || old_text == new_text) return 0;
  std::basic_string_view<Char> rest = GetForm<Char>();
  std::basic_string<Char> result;
  int count = 0;
  // The search goes on behind each match in the old text, so inserted text is not searched again:
  // "aba" with "a" replaced by "aa" becomes "aabaa", and the count is 2. The own text stays
  // untouched until the end, as `rest` points into it.
  for (size_t found = rest.find(old_text); found != rest.npos; found = rest.find(old_text)) {
    result.append(rest.substr(0, found)).append(new_text);
    rest.remove_prefix(found + old_text.size());
    ++count;
  }
  if (count > 0) Adopt(std::move(result.append(rest)));
  return count;
}

OString& OString::Replace(const OString& old_text, const OString& new_text) {
  // Search text and replacement have to be in the same form as the text that is worked on, so one
  // of them calling for the wide form decides for all.
  if (NeedWideCompare(old_text) || NeedWideCompare(new_text)) {
    ReplaceWide(old_text.Wide(), new_text.Wide());
  } else {
    ReplaceNarrow(old_text.Narrow(), new_text.Narrow());
  }
  return *this;
}

int OString::ReplaceNarrow(std::string_view old_text, std::string_view new_text) {
  // Cutting both at their first NUL keeps a NUL from getting into the middle of the text.
  return ReplaceIn(TextOf(old_text), TextOf(new_text));
}

int OString::ReplaceWide(WideView old_text, WideView new_text) {
  return ReplaceIn(TextOf(old_text), TextOf(new_text));
}

OString& OString::TrimLeft() {
  return NeedsWideForm() ? TrimLeftWide(kWideWhiteSpace) : TrimLeftNarrow(kNarrowWhiteSpace);
}

OString& OString::TrimRight() {
  return NeedsWideForm() ? TrimRightWide(kWideWhiteSpace) : TrimRightNarrow(kNarrowWhiteSpace);
}

OString& OString::TrimLeft(const OString& set) {
  return NeedsWideForm() ? TrimLeftWide(set.Wide()) : TrimLeftNarrow(set.Narrow());
}

OString& OString::TrimRight(const OString& set) {
  return NeedsWideForm() ? TrimRightWide(set.Wide()) : TrimRightNarrow(set.Narrow());
}

// With no character to trim the count is 0, and Delete then leaves the text and its block alone.
OString& OString::TrimLeftWide(WideView set) { return Delete(0, CountLeading(Wide(), set)); }

OString& OString::TrimLeftNarrow(std::string_view set) {
  return Delete(0, CountLeading(Narrow(), set));
}

OString& OString::TrimRightWide(WideView set) {
  return Truncate(GetLength() - CountTrailing(Wide(), set));
}

OString& OString::TrimRightNarrow(std::string_view set) {
  return Truncate(GetLength() - CountTrailing(Narrow(), set));
}

OString& OString::PadLeft(int width, WCHAR fill) {
  const int length = GetLength();
  // A fill of 0 has to be refused here: InsertInto ends the text at its first NUL, so NULs at the
  // front would empty it.
  if (length >= width || fill == 0) return *this;
  // "42" with width 5 and fill '0' gets 5 - 2 = 3 characters in front and becomes "00042".
  return InsertWide(0, WideString(static_cast<size_t>(width - length), fill));
}

OString& OString::PadRight(int width, WCHAR fill) {
  const int length = GetLength();
  if (length >= width) return *this;
  // InsertInto clips this index to the end of the text. A fill of 0 needs no test, as the NULs
  // land behind the text and are cut off again.
  return InsertWide(INT32_MAX, WideString(static_cast<size_t>(width - length), fill));
}

}  // namespace kestrun
