/*
 * Bounds-checked reads of raw bytes, in which the strict text reads take what the bounded ones
 * find and then check that a NUL really follows.
 */
#include "foundation/containers/ByteReader.h"

namespace kestrun {

std::optional<ByteView> ByteReader::BytesAt(size_t offset, size_t count) const {
  if (!Holds(offset, count)) return std::nullopt;
  return bytes_.subspan(offset, count);
}

std::optional<std::string_view> ByteReader::TextAt(size_t offset) const {
  const std::string_view text = BoundedTextAt(offset);
  // The extra one is the NUL: two bytes "AB" at the very end give a text of 2, but 3 bytes are not
  // there.
  if (!Holds(offset, text.size() + 1)) return std::nullopt;
  return text;
}

std::optional<WideString> ByteReader::WideTextAt(size_t offset) const {
  WideString text = BoundedWideTextAt(offset);
  if (!Holds(offset, (text.size() + 1) * sizeof(WCHAR))) return std::nullopt;
  return text;
}

std::string_view ByteReader::BoundedTextAt(size_t offset) const {
  const std::string_view tail = AsText(TailAt(offset));
  return tail.substr(0, tail.find('\0'));
}

// Units are copied out singly because they may be misaligned; a lone last byte ends the text.
WideString ByteReader::BoundedWideTextAt(size_t offset) const {
  ByteReader tail(TailAt(offset));
  WideString text;
  while (const WCHAR unit = tail.Read<WCHAR>().value_or(0)) text += unit;
  return text;
}

std::optional<ByteView> ByteReader::ReadBytes(size_t count) {
  const std::optional<ByteView> bytes = BytesAt(position_, count);
  if (bytes) position_ += count;
  return bytes;
}

}  // namespace kestrun
