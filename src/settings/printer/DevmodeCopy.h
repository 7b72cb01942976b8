#pragma once

#include "foundation/containers/Bytes.h"
#include "platform/Spooler.h"

namespace kestrun {

// All of a DEVMODE: its public part and the driver extra behind it.
ByteView GetDevmodeBytes(const DEVMODEW& devmode);
ByteSpan GetDevmodeBytes(DEVMODEW& devmode);

// A DEVMODE of one's own, or none. Every public field can be read, even if dmSize leaves it out.
class DevmodeCopy {
 public:
  DevmodeCopy() = default;
  explicit DevmodeCopy(const DEVMODEW& devmode) : DevmodeCopy(GetDevmodeBytes(devmode)) {}
  // None when `bytes` are fewer than the DEVMODE in them claims, or when it claims none.
  explicit DevmodeCopy(ByteView bytes);

  DEVMODEW* Get() { return records_.empty() ? nullptr : records_.data(); }
  const DEVMODEW* Get() const { return records_.empty() ? nullptr : records_.data(); }

 private:
  // The records after the first are only room for the driver extra.
  std::vector<DEVMODEW> records_;
};

}  // namespace kestrun
