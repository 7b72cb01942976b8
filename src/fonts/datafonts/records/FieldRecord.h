#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "foundation/containers/ByteReader.h"

namespace kestrun {

// A bar code, RFID or magnetic-stripe record: a head (one of the UT...Data) and its text. As bytes,
// the head's first word is the offset of the text, which ends with a NUL.
template <PlainData Head>
struct FieldRecord {
  // A record whose head states the right size and data length.
  static FieldRecord Make(Head head, std::string text) {
    head.size = sizeof head;
    head.data_length = static_cast<uint16_t>(std::min<size_t>(text.size() + 1, UINT16_MAX));
    return {head, std::move(text)};
  }

  // A head shorter than ours is completed with zeros, and a longer one is cut. Nothing when the
  // bytes do not hold the text with its NUL.
  static std::optional<FieldRecord> Parse(ByteView bytes) {
    const ByteReader reader(bytes);
    const std::optional<uint16_t> text_offset = reader.At<uint16_t>(0);
    if (!text_offset) return std::nullopt;
    const std::optional<std::string_view> text = reader.TextAt(*text_offset);
    if (!text) return std::nullopt;
    Head head = ByteReader(bytes.first(*text_offset)).PaddedAt<Head>(0);
    head.size = sizeof head;
    return FieldRecord{head, std::string(*text)};
  }

  Bytes ToBytes() const {
    Bytes bytes(sizeof head + text.size() + 1);
    StoreBytes(bytes, 0, BytesOf(head));
    StoreBytes(bytes, sizeof head, AsBytes(text));
    return bytes;
  }

  Head head = {};
  std::string text;
};

}  // namespace kestrun
