#pragma once

#include "foundation/containers/OTypedArray.h"
#include "foundation/text/OString.h"

namespace kestrun {

enum class LetterCase { Ignore, Match };

// A list of texts.
class OStringArray : public OTypedArray<OString> {
 public:
  using OTypedArray::OTypedArray;

  // The pieces of `text` between separators, empty ones included, in the text's code page. An
  // empty text has no pieces; an empty separator leaves the text whole.
  [[nodiscard]] static OStringArray Split(const OString& text, const OString& separator);
  [[nodiscard]] static OStringArray SplitWide(const OString& text, WideView separator);
  // Cuts the narrow form at every byte of `set`. The pieces are ANSI text.
  [[nodiscard]] static OStringArray SplitAny(const OString& text, std::string_view set);
  OString Join(const OString& separator) const;

  // Ascending by OString::Compare, in n log n for the strings that the registry gives.
  void Sort();

  bool Contains(const OString& text, LetterCase letter_case = LetterCase::Match) const;
  // The same for ANSI text, compared as a string of it would be, without making one.
  bool ContainsAnsi(std::string_view text, LetterCase letter_case = LetterCase::Match) const;
  // Removes the texts that `other` lacks.
  void RemoveMissing(const OStringArray& other, LetterCase letter_case);
  // Appends the texts of `other` that this array lacks, each once.
  void AddMissing(const OStringArray& other, LetterCase letter_case);

  // Lists in one block, wide (as the registry stores them) or narrow: every text that is not empty
  // with its NUL, then one more NUL. Reading a list appends to the array, up to an empty text or
  // the end of the list.
  WideString ToMultiString() const;
  void FromMultiString(WideView list);
  Bytes ToBytes() const;
  void FromBytes(ByteView list);

 private:
  template <typename Text>
  bool Holds(const Text& text, LetterCase letter_case) const;
  // False, leaving the array as it was, when texts of one key differ in code page.
  template <typename MakeKey>
  bool SortByKey(MakeKey make_key);
};

}  // namespace kestrun
