#pragma once

#include "foundation/containers/ByteReader.h"
#include "foundation/text/OString.h"

namespace kestrun {

// The bytes in which the process remembers the font list of one printer. They never leave the
// process. Reading beyond their end gives zeros and empty texts.
class FontMetricsBlob {
 public:
  explicit FontMetricsBlob(const OString& printer_name) : key_(printer_name + ":FontMetrics") {}

  // The list built from the settings of `stamp`. False when nothing is remembered, or only what
  // was built under another stamp.
  bool Load(uint32_t stamp);
  // Nothing is remembered before this, so a list that is written in part does no harm. Nor is
  // anything remembered once the process's cache has moved on from `stamp`, since the list was
  // built from other settings than those of the cache.
  void Store(uint32_t stamp) const;

  template <PlainData... T>
  void Write(const T&... values) {
    (AppendBytes(bytes_, BytesOf(values)), ...);
  }
  void WriteInt(uint32_t value) { Write(value); }
  // For a value of four bytes that is no count.
  template <PlainData T>
  void WriteDword(const T& value) {
    static_assert(sizeof value == sizeof(uint32_t));
    Write(value);
  }
  void WriteBlock(ByteView block);
  void WriteString(const OString& text);

  template <PlainData... T>
  void Read(T&... values) {
    ((values = ByteReader(ReadBytes(sizeof values)).PaddedAt<T>(0)), ...);
  }
  uint32_t ReadInt();
  template <PlainData T>
  void ReadDword(T& value) {
    static_assert(sizeof value == sizeof(uint32_t));
    Read(value);
  }
  ByteView ReadBlock();
  // What Load found, or what has been written.
  ByteView GetBytes() const { return bytes_; }
  OString ReadString(uint32_t code_page = kAnsiCodePage);

 private:
  ByteView ReadBytes(size_t count);

  OString key_;
  Bytes bytes_;
  size_t position_ = 0;
};

}  // namespace kestrun
