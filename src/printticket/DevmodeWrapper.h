#pragma once

#include "foundation/containers/Bytes.h"

namespace kestrun::PrintTicket {

// Carries a copy of a DEVMODE with its driver-private part, or none.
class DevmodeWrapper {
 public:
  // Copies the DEVMODE that `bytes` begin with, by its own two sizes. When they do not hold all
  // of it, the answer is false and the wrapper holds none.
  bool SetDevmode(ByteView bytes);
  DevmodeWrapper& Assign(const DevmodeWrapper& other) { return *this = other; }
  void Clear() { devmode_.clear(); }

  // Empty when it holds none.
  ByteView GetDevmode() const { return devmode_; }

 private:
  Bytes devmode_;
};

}  // namespace kestrun::PrintTicket
