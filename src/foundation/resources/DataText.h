#pragma once

#include "foundation/text/OString.h"

namespace kestrun {

// A text that a data set is asked about for the length of one call: a key, a table's name or a
// fallback. A literal or view is taken as ANSI text, just as a string made of it would be, but
// without making one. A string is held by reference; one whose narrow bytes compare as such a
// literal's would is read through them too.
class DataText {
 public:
  constexpr DataText() = default;
  template <NarrowText T>
  constexpr DataText(const T& text) : narrow_(TextOf(text)) {}
  DataText(const OString& text) {
    if (text.GetCodePage() == kAnsiCodePage && !text.NeedsWideForm()) {
      narrow_ = text.Narrow();
    } else {
      string_ = &text;
    }
  }

  // Whether the text is its narrow bytes alone; else only ToString tells it.
  bool IsNarrow() const { return !string_; }
  std::string_view Narrow() const { return narrow_; }
  bool IsEmpty() const { return string_ ? string_->IsEmpty() : narrow_.empty(); }
  // The text as a string: the one given, or a new one of the bytes.
  OString ToString() const { return string_ ? *string_ : OString(narrow_); }

 private:
  std::string_view narrow_;
  const OString* string_ = nullptr;
};

}  // namespace kestrun
