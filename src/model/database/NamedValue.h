#pragma once

#include <optional>

#include "foundation/containers/Flags.h"
#include "foundation/text/OStringArray.h"

namespace kestrun {

// One row of a table that gives meaning to a word of the model database: a key, or an entry of a
// list, and the code or flag that it stands for.
template <typename Value>
struct NamedValue {
  const char* name;
  Value value;
};

// The value of the first row with that name, in any case.
template <typename Value, size_t N>
std::optional<Value> FindNamedValue(const OString& name, const NamedValue<Value> (&table)[N]) {
  for (const NamedValue<Value>& row : table) {
    if (name.EqualsNoCase(row.name)) return row.value;
  }
  return std::nullopt;
}

// The value of the first row whose name is in the list, in any case.
template <typename Value, size_t N>
std::optional<Value> FindFirstListed(const OStringArray& list,
                                     const NamedValue<Value> (&table)[N]) {
  for (const NamedValue<Value>& row : table) {
    if (list.ContainsAnsi(row.name, LetterCase::Ignore)) return row.value;
  }
  return std::nullopt;
}

// The flags of all rows whose names are in the list.
template <typename Flag, size_t N>
Flags<Flag> FlagsOfList(const OStringArray& list, const NamedValue<Flag> (&table)[N],
                        LetterCase letter_case) {
  Flags<Flag> flags;
  if (list.IsEmpty()) return flags;
  for (const NamedValue<Flag>& row : table) {
    if (list.ContainsAnsi(row.name, letter_case)) flags.Set(row.value);
  }
  return flags;
}

}  // namespace kestrun
