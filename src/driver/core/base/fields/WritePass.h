#pragma once

#include <cstdint>

namespace kestrun {

// The occasions on which a field is asked to write itself. It ignores those that are not its own.
enum class WritePass : int32_t {
  Downloads = 1,       // graphics and fonts, which must precede the label
  RfidData = 4,        // a field's data as the RFID writer wants it
  Rfid = 5,            // RFID and EAS writes, ahead of the label's format
  Records = -1,        // the field records of the format
  Prepare = -2,        // once, when the field joins its list
  StoredFormat = -32,  // the first page of a job that keeps its graphics for all later pages
};

}  // namespace kestrun
