/*
 * Splits a text into plain runs and markup runs in one pass from left to right. The parser looks
 * for a closed markup, emits the plain text before it, hands the markup to AddMarkupRuns and goes
 * on with the remainder. Joined in order, the runs give back the input.
 */
#include "fonts/markup/TextOutMarkupParser.h"

#include "fonts/markup/Markup.h"

namespace kestrun {
namespace {

void AddRun(ParsedSubstringArray& runs, WideView text, bool is_plain) {
  if (!text.empty()) runs.push_back({WideString(text), is_plain});
}

void AddMarkupRuns(ParsedSubstringArray& runs, WideView markup) {
  const bool is_template = GetLeadingMarkupKind(markup) == MarkupKind::Template;
  if (const auto data = is_template ? FindMarkupValue(markup, "Data") : std::nullopt) {
    // The value is a view into the markup, so the distance between the two pointers is its offset.
    const auto begin = static_cast<size_t>(data->data() - markup.data());
    AddRun(runs, markup.substr(0, begin), /*is_plain=*/false);
    AddRun(runs, *data, /*is_plain=*/true);
    markup.remove_prefix(begin + data->size());
  }
  AddRun(runs, markup, /*is_plain=*/false);
}

}  // namespace

ParsedSubstringArray TextOutMarkupParser(WideView text) {
  ParsedSubstringArray runs;
  size_t position = 0;
  while (position < text.size()) {
    if (!StartsWithMarkup(text.substr(position))) {
      ++position;
      continue;
    }
    const WideView markup = GetLeadingMarkup(text.substr(position));
    // No closing follows this opening, so no later markup can be closed either, and the rest goes
    // out as one plain run.
    if (markup.empty()) break;
    AddRun(runs, text.substr(0, position), /*is_plain=*/true);
    AddMarkupRuns(runs, markup);
    text.remove_prefix(position + markup.size());
    position = 0;
  }
  AddRun(runs, text, /*is_plain=*/true);
  return runs;
}

}  // namespace kestrun
