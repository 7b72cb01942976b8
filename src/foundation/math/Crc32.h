#pragma once

#include "foundation/containers/Bytes.h"

namespace kestrun {

class OString;
class OStringArray;

// The standard CRC-32 of `bytes`, continued from the finished CRC `start`.
uint32_t Crc32Compute(ByteView bytes, uint32_t start = 0);

// A running CRC-32. Its value is always a finished CRC, so any of them can seed another.
class Crc32 {
 public:
  explicit Crc32(uint32_t start = 0) : value_(start) {}

  uint32_t GetValue() const { return value_; }

  Crc32& Update(ByteView bytes) {
    value_ = Crc32Compute(bytes, value_);
    return *this;
  }
  Crc32& UpdateByte(uint8_t value) { return Update(BytesOf(value)); }
  Crc32& UpdateWord(uint16_t value) { return Update(BytesOf(value)); }
  Crc32& UpdateDword(uint32_t value) { return Update(BytesOf(value)); }
  // Adds the text as UTF-16 with its NUL. Checksums made so are stored in the registry.
  Crc32& UpdateString(const OString& text);
  Crc32& UpdateStringArray(const OStringArray& texts);

 private:
  uint32_t value_;
};

}  // namespace kestrun
