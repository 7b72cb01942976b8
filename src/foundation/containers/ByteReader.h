#pragma once

#include <algorithm>
#include <optional>

#include "foundation/containers/Bytes.h"
#include "platform/Types.h"

namespace kestrun {

// The one way to read bytes that come from outside the driver. Values may lie at any alignment,
// and nothing beyond the end is ever touched: such a read answers nothing instead.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

  size_t GetSize() const { return bytes_.size(); }
  bool Holds(size_t offset, size_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }

  // Reading by offset.

  std::optional<ByteView> BytesAt(size_t offset, size_t count) const;
  // Everything from `offset` on; empty beyond the end.
  ByteView TailAt(size_t offset) const { return bytes_.subspan(std::min(offset, bytes_.size())); }

  template <PlainData T>
  std::optional<T> At(size_t offset) const {
    if (!Holds(offset, sizeof(T))) return std::nullopt;
    return PaddedAt<T>(offset);
  }

  // The value at `offset`, with zeros in place of the bytes that are missing.
  template <PlainData T>
  T PaddedAt(size_t offset) const {
    const ByteView tail = TailAt(offset);
    uint8_t padded[sizeof(T)] = {};
    std::copy_n(tail.begin(), std::min(tail.size(), sizeof padded), padded);
    T value;
    std::memcpy(static_cast<void*>(&value), padded, sizeof padded);
    return value;
  }

  // The text at `offset` without its NUL; nothing when the bytes end before a NUL.
  std::optional<std::string_view> TextAt(size_t offset) const;
  std::optional<WideString> WideTextAt(size_t offset) const;
  // The same, but the end of the bytes also ends the text.
  std::string_view BoundedTextAt(size_t offset) const;
  WideString BoundedWideTextAt(size_t offset) const;

  // Reading in sequence. A read that fails leaves the position where it was.

  size_t GetPosition() const { return position_; }
  size_t GetRemaining() const { return bytes_.size() - position_; }

  std::optional<ByteView> ReadBytes(size_t count);

  template <PlainData T>
  std::optional<T> Read() {
    const std::optional<T> value = At<T>(position_);
    if (value) position_ += sizeof(T);
    return value;
  }

 private:
  ByteView bytes_;
  size_t position_ = 0;
};

}  // namespace kestrun
