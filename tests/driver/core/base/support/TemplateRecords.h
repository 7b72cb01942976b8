/*
 * Packs six 16-bit words, twelve bytes in all, and the attribute text behind them into one record.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/containers/Bytes.h"

namespace kestrun {

// A printer-code template record as an application sends it.
inline Bytes MakeTemplateRecord(uint8_t placeholders, std::string_view attributes = {}) {
  constexpr uint16_t kHeadSize = 12;
  // The second word is the total size: 17 characters of attributes give 29.
  const uint16_t head[] = {kHeadSize,    static_cast<uint16_t>(kHeadSize + attributes.size()),
                           placeholders, 0,
                           kHeadSize,    0};
  Bytes record;
  AppendBytes(record, BytesOf(head));
  AppendBytes(record, AsBytes(attributes));
  return record;
}

}  // namespace kestrun
