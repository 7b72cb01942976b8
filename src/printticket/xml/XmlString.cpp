/*
 * Holds text as UTF-16 and offers forgiving operations on it: null pointers and positions past the
 * end give empty results or no change instead of errors. Narrow text is converted in two passes,
 * one to measure and one to write. Numbers are formatted as narrow text and enter through
 * AssignNarrow, and ToInt leaves through MakeNarrow. Searching, cutting and splitting build on
 * Find and Substring.
 */
#include "printticket/xml/XmlString.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "foundation/math/Arithmetic.h"
#include "platform/Kernel.h"

namespace kestrun::PrintTicket {
namespace {

constexpr size_t kMaxNumberLength = 99;

size_t CountOrAll(size_t count) { return count == 0 ? WideView::npos : count; }

}  // namespace

void XmlString::Assign(const WCHAR* text) { text_ = text ? text : TEXT(""); }

void XmlString::AssignNarrow(const char* text) {
  const std::string_view narrow = text ? text : "";
  const int size = static_cast<int>(narrow.size());
  // The size leaves out the terminator, so the length does too. An empty text skips the call,
  // which treats a size of 0 as an error.
  const int length = size ? MultiByteToWideChar(CP_ACP, 0, text, size, nullptr, 0) : 0;
  text_.resize(length);
  if (length > 0) text_.resize(MultiByteToWideChar(CP_ACP, 0, text, size, text_.data(), length));
}

std::string XmlString::MakeNarrow() const {
  if (IsEmpty()) return {};
  const auto convert = [this](char* target, int size) {
    return WideCharToMultiByte(CP_ACP, 0, text_.data(), static_cast<int>(text_.size()), target,
                               size, nullptr, nullptr);
  };
  const int size = convert(nullptr, 0);
  std::string narrow(size, '\0');
  if (size > 0) narrow.resize(convert(narrow.data(), size));
  return narrow;
}

void XmlString::Insert(const XmlString& text, size_t position, size_t count) {
  if (!IsEmpty()) {
    text_.insert(std::min(position, text_.size()), text.text_, 0, CountOrAll(count));
  } else if (position == 0) {
    text_ = text.text_;
  }
}

// Builds the result aside and searches only the old text, so a replacement is not searched again:
// "a" to "aa" turns "aba" into "aabaa". A start past the end changes nothing.
void XmlString::Replace(const XmlString& find, const XmlString& replacement, size_t start) {
  if (find.IsEmpty()) return;
  WideString result = text_.substr(0, start);
  for (int32_t hit = Find(find, start); hit != kNotFound; hit = Find(find, start)) {
    result.append(text_, start, hit - start).append(replacement.text_);
    start = hit + find.GetLength();
  }
  text_ = result.append(Substring(start).text_);
}

int32_t XmlString::Find(const XmlString& needle, size_t start) const {
  if (start >= text_.size()) return kNotFound;
  return ToIndex(text_.find(needle.text_, start));
}

XmlString XmlString::Substring(size_t position, size_t count) const {
  // Without this test, substr would throw for a position past the end.
  if (position >= text_.size()) return {};
  return XmlString(GetText().substr(position, CountOrAll(count)));
}

std::vector<XmlString> XmlString::Split(const XmlString& separator) const {
  std::vector<XmlString> pieces;
  for (size_t start = 0; start < text_.size();) {
    const int32_t hit = separator.IsEmpty() ? kNotFound : Find(separator, start);
    const size_t end = hit == kNotFound ? text_.size() : static_cast<size_t>(hit);
    // The test also guards the call, as a count of 0 would fetch the whole rest. Split at commas,
    // "a,,b," gives "a" and "b"; an empty separator gives the text as one piece.
    if (end > start) pieces.push_back(Substring(start, end - start));
    start = end + separator.GetLength();
  }
  return pieces;
}

void XmlString::SetInt(int32_t value) { AssignNarrow(std::to_string(value).c_str()); }

void XmlString::SetDouble(double value, int decimals) {
  // Not printf: the host process may have set a locale with a decimal comma.
  std::string text(std::numeric_limits<double>::max_exponent10 + 2 * kMaxNumberLength, '\0');
  // The largest double has 309 digits before the point. With a sign, the point and 99 decimals
  // that makes 410 characters, which fit into the buffer's 506.
  std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed,
                std::min<int>(decimals, kMaxNumberLength));
  // At most 99 characters are kept. to_chars writes no terminator, but the zeros that filled the
  // buffer end a shorter text.
  text.resize(kMaxNumberLength);
  AssignNarrow(text.c_str());
}

// Reading stops at the first character that is no digit, so "12px" gives 12, and "3000000000"
// saturates to 2147483647.
int32_t XmlString::ToInt() const {
  return SaturateToInt(std::strtoll(MakeNarrow().c_str(), nullptr, 10));
}

XmlString operator+(XmlString left, const XmlString& right) {
  left.Append(right);
  return left;
}

}  // namespace kestrun::PrintTicket
