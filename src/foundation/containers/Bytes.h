// Raw bytes, and the copying of plain records into them.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kestrun {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;
using ByteSpan = std::span<uint8_t>;

// A value that travels as its bytes. Both targets are little-endian, as all our records are.
template <typename T>
concept PlainData = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

// The bytes that a record is made of.
template <PlainData T>
ByteView BytesOf(const T& record) {
  return {reinterpret_cast<const uint8_t*>(&record), sizeof record};
}

template <PlainData T>
ByteSpan WritableBytesOf(T& record) {
  return {reinterpret_cast<uint8_t*>(&record), sizeof record};
}

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline void AppendBytes(Bytes& target, ByteView bytes) {
  target.insert(target.end(), bytes.begin(), bytes.end());
}

// Copies `bytes` into `target` at `offset`. False, with nothing written, when they do not fit.
inline bool StoreBytes(ByteSpan target, size_t offset, ByteView bytes) {
  if (offset > target.size() || bytes.size() > target.size() - offset) return false;
  if (!bytes.empty()) std::memmove(target.data() + offset, bytes.data(), bytes.size());
  return true;
}

}  // namespace kestrun
