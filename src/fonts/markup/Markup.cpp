/*
 * Recognises markup in wide and narrow text and cuts it out, with one set of templates so that
 * both widths follow the same rules. LeadingKind looks at the marker and the opening alone,
 * LeadingMarkup also demands the closing, and FindValue searches a markup for the value of one
 * key. The exported functions only choose the character type. Views that they return point into
 * the caller's text, which must outlive them.
 */
#include "fonts/markup/Markup.h"

#include <algorithm>

namespace kestrun {
namespace {

constexpr std::string_view kTemplateOpening = "[TEMPLATE:";
constexpr std::string_view kClockOpening = "[Clock:";
constexpr std::string_view kClosing = ");]";

template <typename View>
bool HoldsAt(View text, size_t position, std::string_view word) {
  // The first test protects the subtraction: sizes are unsigned, so a position past the end would
  // wrap round and let the comparison read outside the text.
  return position <= text.size() && text.size() - position >= word.size() &&
         std::equal(word.begin(), word.end(), text.begin() + position);
}

template <typename View>
size_t Find(View text, std::string_view word, size_t from) {
  for (size_t position = from; position < text.size(); ++position) {
    if (HoldsAt(text, position, word)) return position;
  }
  return View::npos;
}

template <typename View>
MarkupKind LeadingKind(View text) {
  if (text.empty() || !IsMarkupMarker(text.front())) return MarkupKind::None;
  // Position 1 is the unit after the marker.
  if (HoldsAt(text, 1, kTemplateOpening)) return MarkupKind::Template;
  return HoldsAt(text, 1, kClockOpening) ? MarkupKind::Clock : MarkupKind::None;
}

template <typename View>
View LeadingMarkup(View text) {
  if (LeadingKind(text) == MarkupKind::None) return {};
  const size_t closing = Find(text, kClosing, 0);
  // For a marker followed by "[Clock:A(1);]" the closing is found at 11, and the result is 14
  // units long.
  return closing == View::npos ? View() : text.substr(0, closing + kClosing.size());
}

template <typename View>
std::optional<View> FindValue(View markup, std::string_view key) {
  // Visits the parenthesised values from left to right and resumes at the end of each. A search
  // for Name in Data("Name(1)")Name("X") therefore passes over the inner one and returns X.
  for (size_t open = markup.find('('); open != View::npos;) {
    const bool quoted = HoldsAt(markup, open, "(\"");
    const size_t begin = open + (quoted ? 2 : 1);
    // A quoted value ends only at a quotation mark followed by a parenthesis, so ("a)b") yields
    // a)b.
    const size_t end = Find(markup, quoted ? "\")" : ")", begin);
    // An unclosed value has no known end, so nothing after it can be taken for a key.
    if (end == View::npos) break;
    if (open >= key.size() && HoldsAt(markup, open - key.size(), key)) {
      return markup.substr(begin, end - begin);
    }
    open = markup.find('(', end);
  }
  return std::nullopt;
}

template <typename View>
bool Contains(View text, MarkupKind kind) {
  // Tests every position for an opening, so a markup that is never closed counts as well.
  for (; !text.empty(); text.remove_prefix(1)) {
    if (LeadingKind(text) == kind) return true;
  }
  return false;
}

}  // namespace

MarkupKind GetLeadingMarkupKind(WideView text) { return LeadingKind(text); }

MarkupKind GetLeadingMarkupKind(std::string_view text) { return LeadingKind(text); }

bool StartsWithMarkup(WideView text) { return LeadingKind(text) != MarkupKind::None; }

WideView GetLeadingMarkup(WideView text) { return LeadingMarkup(text); }

std::string_view GetLeadingMarkup(std::string_view text) { return LeadingMarkup(text); }

bool ContainsTemplateMarkup(WideView text) { return Contains(text, MarkupKind::Template); }

bool ContainsTemplateMarkup(std::string_view text) { return Contains(text, MarkupKind::Template); }

bool ContainsClockMarkup(WideView text) { return Contains(text, MarkupKind::Clock); }

bool ContainsTemplateOrClockMarkup(WideView text) {
  return ContainsTemplateMarkup(text) || ContainsClockMarkup(text);
}

bool ContainsTemplateOrClockMarkup(std::string_view text) {
  return ContainsTemplateMarkup(text) || Contains(text, MarkupKind::Clock);
}

std::optional<WideView> FindMarkupValue(WideView markup, std::string_view key) {
  return FindValue(markup, key);
}

std::optional<std::string_view> FindMarkupValue(std::string_view markup, std::string_view key) {
  return FindValue(markup, key);
}

}  // namespace kestrun
