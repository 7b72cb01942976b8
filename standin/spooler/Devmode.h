#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Spooler.h"

namespace standin {

// A DEVMODE with its driver extra, as the driver's configuration module would make and merge it.
class Devmode {
 public:
  // Of the private block, without the trailer that follows it.
  static constexpr size_t kPrivateBlockSize = 1124;

  // One copy of a 4 x 6 inch label in portrait, with a private block for gap-sensed labels at
  // 4 inches a second, shapes as printer objects and the default dithering.
  explicit Devmode(int16_t dots_per_inch = 203);

  DEVMODEW* Get() { return records_.data(); }
  const DEVMODEW* Get() const { return records_.data(); }
  DEVMODEW* operator->() { return Get(); }
  const DEVMODEW* operator->() const { return Get(); }

  // The public part and the driver extra.
  std::span<const uint8_t> Bytes() const;
  // The default driver extra is the private block and its trailer, so their offsets are the same.
  std::span<uint8_t> DriverExtra();
  void SetDriverExtra(std::span<const uint8_t> bytes);

  // These overwrite bytes of the driver extra, and throw std::out_of_range beyond its end.
  void SetPrivateBytes(size_t offset, std::span<const uint8_t> bytes);
  // Writes the NUL too.
  void SetPrivateText(size_t offset, std::string_view text);
  template <typename T>
  void SetPrivate(size_t offset, std::type_identity_t<T> value) {
    SetPrivateBytes(offset, {reinterpret_cast<const uint8_t*>(&value), sizeof value});
  }

  // Takes the fields that `input` marks in dmFields, and its driver extra if that is of the same
  // driver version and size. Counts and choices that make no sense are not taken.
  void Merge(const DEVMODEW& input);

 private:
  // The records after the first are only room for the driver extra.
  std::vector<DEVMODEW> records_;
};

}  // namespace standin
