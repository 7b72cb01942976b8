#pragma once

#include <cstdint>
#include <optional>

#include "foundation/containers/ByteReader.h"
#include "foundation/math/OPoint.h"

namespace kestrun {

class prtdev;

// One escape as its handler receives it. The input may come from the text of any document, so all
// that a handler can rely on is the smallest size in the dispatcher's table.
struct EscapeCall {
  // The answer to a record or a buffer that is too short, and to a code that is not known.
  static constexpr int32_t kRefused = 0;
  static constexpr int32_t kDone = 1;
  // Applications expect 0 of some escapes even when they succeed.
  static constexpr int32_t kDoneQuietly = 0;
  // Some records begin with the size of their head, and then their total size.
  static constexpr size_t kTotalSizeOffset = 2;

  // The start of the input, with zeros for what is missing.
  template <PlainData T>
  T Read() const {
    return ByteReader(input).PaddedAt<T>(0);
  }
  // The record whose size is the word at `size_offset`, if that word is part of it and the input
  // holds all of it.
  std::optional<ByteView> ReadSizedRecord(size_t size_offset = 0) const;
  // The bytes that follow their 16-bit count, if the input holds them all.
  std::optional<ByteView> ReadCountedBytes() const;

  bool HasOutput() const { return output.data() != nullptr; }
  // Without a buffer there is nothing to store. False, with nothing written, if it is too short.
  bool Store(ByteView answer) const { return !HasOutput() || StoreBytes(output, 0, answer); }
  // The result of a query: the size of the answer, which is stored if the caller has a buffer.
  int32_t Answer(ByteView answer) const {
    return Store(answer) ? static_cast<int32_t>(answer.size()) : kRefused;
  }

  prtdev& device;
  ByteView input;
  ByteSpan output;
  OPoint origin;  // from which the positions in the record count
};

}  // namespace kestrun
