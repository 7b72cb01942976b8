#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/containers/ByteReader.h"
#include "foundation/text/OString.h"

namespace kestrun {

// An escape's input as an application builds it: by offsets, without the driver's structures.
class EscapeRecord {
 public:
  explicit EscapeRecord(size_t size = 0) : bytes_(size) {}

  // A head whose first word is its size.
  static EscapeRecord Sized(uint16_t size) { return EscapeRecord(size).Word(0, size); }
  // The same with the text and its NUL behind it.
  static EscapeRecord WithText(uint16_t head_size, std::string_view text) {
    return Sized(head_size).Text(head_size, text).Byte(head_size + text.size(), 0);
  }
  // A 16-bit count, and then the bytes.
  static EscapeRecord Counted(std::string_view data) {
    return EscapeRecord().Word(0, static_cast<int64_t>(data.size())).Text(2, data);
  }

  // Each makes the record longer if it must.
  EscapeRecord& Byte(size_t offset, int64_t value) { return Put(offset, BytesOf(value).first(1)); }
  EscapeRecord& Word(size_t offset, int64_t value) { return Put(offset, BytesOf(value).first(2)); }
  EscapeRecord& Dword(size_t offset, int64_t value) { return Put(offset, BytesOf(value).first(4)); }
  EscapeRecord& Text(size_t offset, std::string_view text) { return Put(offset, AsBytes(text)); }
  EscapeRecord& Put(size_t offset, ByteView bytes) {
    bytes_.resize(std::max(bytes_.size(), offset + bytes.size()));
    StoreBytes(bytes_, offset, bytes);
    return *this;
  }

  operator ByteView() const { return bytes_; }
  const Bytes& GetBytes() const { return bytes_; }
  // The text of a document that carries this record to the escape `code`.
  WideString InText(uint16_t code) const {
    const OString hex = OString::FromHex(EscapeRecord().Word(2, code).Put(4, bytes_));
    return TEXT(" \x7F") + WideString(hex.Wide());
  }

 private:
  Bytes bytes_;
};

inline EscapeRecord WordRecord(int64_t value) { return EscapeRecord().Word(0, value); }
inline EscapeRecord DwordRecord(int64_t value) { return EscapeRecord().Dword(0, value); }

inline uint16_t WordAt(ByteView answer, size_t offset) {
  return ByteReader(answer).At<uint16_t>(offset).value();
}
inline uint32_t DwordAt(ByteView answer, size_t offset) {
  return ByteReader(answer).At<uint32_t>(offset).value();
}

// Asks as applications do: first for the size, then with a buffer of exactly that size.
template <typename Device>
Bytes AskEscape(Device& device, uint32_t code, ByteView input = {}) {
  Bytes answer(static_cast<size_t>(device.Escape(code, input, {})));
  answer.resize(static_cast<size_t>(device.Escape(code, input, answer)));
  return answer;
}

}  // namespace kestrun
