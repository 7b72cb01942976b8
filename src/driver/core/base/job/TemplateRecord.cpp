/*
 * Decodes a template request into placeholder flags and a list of attributes. The constructor
 * finds the text through the record's head, cuts it at semicolons outside quotes, trims the pieces
 * and decodes each value. The views used on the way point into the caller's record, but the
 * attributes are copies, so the record need not outlive the constructor.
 */
#include "driver/core/base/job/TemplateRecord.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "foundation/containers/ByteReader.h"
#include "foundation/text/TextFunctions.h"

namespace kestrun {
namespace {

struct TemplateHead {
  uint16_t header_size;
  uint16_t total_size;
  Flags<TemplateValue> placeholders;
  uint8_t reserved[3];
  uint16_t text_offset;
};
// The head is read straight from the application's bytes, so its layout must not change.
static_assert(sizeof(TemplateHead) == 10);
static_assert(offsetof(TemplateHead, placeholders) == 4);
static_assert(offsetof(TemplateHead, text_offset) == 8);

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr std::string_view kValuePadding = " '\"";

// In this order, so that "&amp;lt;" gives "&lt;".
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&#0;", ""}};

std::string_view Trim(std::string_view text, std::string_view set) {
  text.remove_prefix(std::min(text.find_first_not_of(set), text.size()));
  // For a text made up of the set alone the search gives npos, and npos + 1 is 0, so the result is
  // empty.
  return text.substr(0, text.find_last_not_of(set) + 1);
}

std::string_view ReadAttributeText(ByteView record) {
  const std::optional<TemplateHead> head = ByteReader(record).At<TemplateHead>(0);
  if (!head || head->total_size < sizeof(TemplateHead) || head->total_size <= head->header_size) {
    return {};
  }
  const ByteReader whole(record.first(std::min<size_t>(record.size(), head->total_size)));
  // The text's length is the difference of the two sizes: 10 and 50 give 40 bytes from
  // text_offset, which must end within the total size.
  const auto text = whole.BytesAt(head->text_offset, head->total_size - head->header_size);
  return text ? ByteReader(*text).BoundedTextAt(0) : std::string_view();
}

std::vector<std::string_view> SplitOutsideQuotes(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  char open_quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (open_quote != 0) {
      if (c == open_quote) open_quote = 0;
    } else if (c == '"' || c == '\'') {
      open_quote = c;
    } else if (c == ';') {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  // The last piece has no semicolon after it; an unclosed quote makes everything up to the end
  // part of it.
  pieces.push_back(text.substr(start));
  return pieces;
}

// Each entity in turn, in one pass over the text that the one before left.
std::string DecodeValue(std::string_view text) {
  // Trimmed before decoding, so that quotes written as &quot; survive at the ends of a value.
  std::string value(Trim(text, kValuePadding));
  std::string decoded;
  for (const auto& [entity, character] : kEntities) {
    decoded.clear();
    decoded.reserve(value.size());
    for (size_t at = 0; at < value.size();) {
      if (std::string_view(value).substr(at).starts_with(entity)) {
        decoded += character;
        at += entity.size();
      } else {
        decoded += value[at++];
      }
    }
    value.swap(decoded);
  }
  return value;
}

}  // namespace

// The pages of a job ask for attributes again and again, so they are decoded once.
TemplateRecord::TemplateRecord(ByteView record)
    : placeholders_(ByteReader(record).PaddedAt<TemplateHead>(0).placeholders) {
  for (const std::string_view untrimmed : SplitOutsideQuotes(ReadAttributeText(record))) {
    const std::string_view piece = Trim(untrimmed, kWhiteSpace);
    const size_t equals = piece.find('=');
    // A piece without a name or an equals sign is skipped; the first sign ends the name, so a
    // value may contain others.
    if (equals == 0 || equals == std::string_view::npos) continue;
    attributes_.push_back(
        {std::string(piece.substr(0, equals)), DecodeValue(piece.substr(equals + 1))});
  }
}

std::optional<std::string> TemplateRecord::GetAttribute(std::string_view name) const {
  for (const Attribute& attribute : attributes_) {
    if (StringCompareNoCase(attribute.name, name) == 0) return attribute.value;
  }
  return std::nullopt;
}

}  // namespace kestrun
