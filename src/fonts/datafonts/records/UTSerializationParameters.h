#pragma once

#include <cstdint>

namespace kestrun {

// How the printer counts a serial number on. With any other value it is not told to count.
enum class SerialKind : uint16_t { Numeric = 0, Alphanumeric = 2, Hexadecimal = 3 };

// What the driver reads of the record with which an application describes the serial number of
// its next field (escape 11036).
struct UTSerializationParameters {
  uint16_t size;  // of the application's record, which may be longer
  SerialKind serial_kind;
};

static_assert(sizeof(UTSerializationParameters) == 4);

}  // namespace kestrun
