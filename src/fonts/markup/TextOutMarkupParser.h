#pragma once

#include <vector>

#include "platform/Types.h"

namespace kestrun {

// One run of a text drawn through GDI: ordinary text, which is encoded for the printer, or markup,
// which travels unchanged.
struct ParsedSubstring {
  WideString text;
  bool is_plain = true;

  bool operator==(const ParsedSubstring&) const = default;
};

using ParsedSubstringArray = std::vector<ParsedSubstring>;

// Splits a text into its runs, none of them empty. The Data value of a template is printed, so it
// is a plain run between the two halves of its markup.
ParsedSubstringArray TextOutMarkupParser(WideView text);

}  // namespace kestrun
