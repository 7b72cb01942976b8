#include "driver/core/base/escapes/EscapeCall.h"

namespace kestrun {

std::optional<ByteView> EscapeCall::ReadSizedRecord(size_t size_offset) const {
  const ByteReader reader(input);
  const auto size = reader.PaddedAt<uint16_t>(size_offset);
  if (size < size_offset + sizeof size) return std::nullopt;
  return reader.BytesAt(0, size);
}

std::optional<ByteView> EscapeCall::ReadCountedBytes() const {
  return ByteReader(input).BytesAt(sizeof(uint16_t), Read<uint16_t>());
}

}  // namespace kestrun
