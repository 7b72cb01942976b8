#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "foundation/containers/Bytes.h"

namespace kestrun {

// A heap buffer of bytes or characters, for a system call to fill. New elements are zero.
template <typename T>
class OBuffer {
 public:
  OBuffer() = default;
  explicit OBuffer(size_t count) : elements_(count) {}
  explicit OBuffer(std::span<const T> source) : elements_(source.begin(), source.end()) {}

  size_t GetCount() const { return elements_.size(); }
  // Null when the buffer is empty.
  T* GetData() { return elements_.empty() ? nullptr : elements_.data(); }
  const T* GetData() const { return elements_.empty() ? nullptr : elements_.data(); }

  void SetSize(size_t count) { elements_.resize(count); }
  void Assign(std::span<const T> source) { *this = OBuffer(source); }

  auto begin() { return elements_.begin(); }
  auto end() { return elements_.end(); }
  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

 private:
  std::vector<T> elements_;
};

// Exchanges the contents of two ranges, as far as the shorter one goes.
inline void SwapBytes(ByteSpan first, ByteSpan second) {
  const ByteSpan common = first.first(std::min(first.size(), second.size()));
  std::swap_ranges(common.begin(), common.end(), second.begin());
}

}  // namespace kestrun
