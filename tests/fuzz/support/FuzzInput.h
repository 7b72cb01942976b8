// The bytes of one fuzzer run, taken from the front as the numbers and texts that a run needs.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kestrun::fuzz {

// Past the end, every number is 0 and every run of bytes is empty, so that a decoder always ends.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : bytes_(data, size) {}

  bool IsEmpty() const { return bytes_.empty(); }
  size_t Remaining() const { return bytes_.size(); }

  template <typename T>
  requires std::is_integral_v<T> T Take() {
    T value{};
    const size_t count = std::min(sizeof value, bytes_.size());
    std::memcpy(&value, bytes_.data(), count);
    bytes_ = bytes_.subspan(count);
    return value;
  }

  bool TakeBool() { return (Take<uint8_t>() & 1) != 0; }

  // One of `choices`, which must not be empty.
  template <typename T, size_t N>
  const T& Choose(const T (&choices)[N]) {
    return choices[Take<uint16_t>() % N];
  }
  template <typename T>
  const T& Choose(const std::vector<T>& choices) {
    return choices[Take<uint16_t>() % choices.size()];
  }

  std::vector<uint8_t> TakeBytes(size_t count) {
    count = std::min(count, bytes_.size());
    std::vector<uint8_t> taken(bytes_.begin(), bytes_.begin() + static_cast<ptrdiff_t>(count));
    bytes_ = bytes_.subspan(count);
    return taken;
  }
  // As many bytes as the next byte says.
  std::vector<uint8_t> TakeShortBytes() { return TakeBytes(Take<uint8_t>()); }
  std::vector<uint8_t> TakeRest() { return TakeBytes(bytes_.size()); }
  std::string TakeRestAsText() {
    const std::vector<uint8_t> bytes = TakeRest();
    return {bytes.begin(), bytes.end()};
  }

  std::string TakeShortText() {
    const std::vector<uint8_t> bytes = TakeShortBytes();
    return {bytes.begin(), bytes.end()};
  }

  // UTF-16 text, mostly of the characters that labels hold: a byte below 0x80 stands for itself,
  // any other byte begins a unit of its low seven bits and the next byte.
  std::u16string TakeShortWideText() {
    std::u16string text;
    for (size_t length = Take<uint8_t>(); length > 0 && !IsEmpty(); --length) {
      const auto first = Take<uint8_t>();
      text += first < 0x80 ? char16_t{first}
                           : static_cast<char16_t>(((first & 0x7F) << 8) | Take<uint8_t>());
    }
    return text;
  }

 private:
  std::span<const uint8_t> bytes_;
};

}  // namespace kestrun::fuzz
