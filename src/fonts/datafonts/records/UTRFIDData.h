#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/capabilities/RFIDCapabilities.h"

namespace kestrun {

// How the values of a tag's data are written in the text.
enum class RFIDDataMode : uint16_t { Ascii, Hexadecimal, Decimal, Binary };

// The head of an RFID record, and the parameter block of an RFID data font. The tag data follows
// it as hexadecimal text.
struct UTRFIDData {
  static constexpr uint32_t kEscapeCode = 12004;

  uint16_t size;         // of the head, and so the offset of the text
  uint16_t data_length;  // of the text with its NUL
  uint16_t variable_data;
  uint16_t serialized_data;
  int32_t increment;
  RFIDTagType tag_type;
  RFIDDataMode data_mode;
  uint16_t write_protect;
  int16_t start_position;
  RFIDSegment data_kind;              // the part of the tag that is written
  uint32_t tag_type_code;             // the code of an EPC scheme
  std::array<char, 128> data_format;  // the bit layout; outside records may lack its NUL
  uint32_t request_kind;              // escape 12008 writes the tag only for 0
  uint32_t reserved;
};

static_assert(sizeof(UTRFIDData) == 164);
static_assert(offsetof(UTRFIDData, variable_data) == 4);
static_assert(offsetof(UTRFIDData, tag_type) == 12);
static_assert(offsetof(UTRFIDData, start_position) == 20);
static_assert(offsetof(UTRFIDData, data_format) == 28);
static_assert(offsetof(UTRFIDData, request_kind) == 156);

}  // namespace kestrun
