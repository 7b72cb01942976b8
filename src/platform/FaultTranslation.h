// Turns structured exceptions, processor faults and raised ones alike, into C++ exceptions.
#pragma once

#include "platform/Diagnostics.h"

namespace kestrun {

// Throws what the structured exception is to become. `pointers` is valid only during the call.
using FaultTranslator = void (*)(DWORD code, EXCEPTION_POINTERS* pointers);

// Makes `translator` the calling thread's and returns the one before. The exceptions of a thread
// whose translator is null are left to the host process.
FaultTranslator SetFaultTranslator(FaultTranslator translator) noexcept;

// To be called once a translated exception has been caught: a stack that has overflowed can only
// report its next overflow after this.
void RecoverFromFault(DWORD code) noexcept;

// Keeps a vectored exception handler installed, and never beyond the unloading of the driver.
class VectoredHandler {
 public:
  explicit VectoredHandler(PVECTORED_EXCEPTION_HANDLER handler)
      : registration_(AddVectoredExceptionHandler(/*first=*/1, handler)) {}
  VectoredHandler(const VectoredHandler&) = delete;
  VectoredHandler& operator=(const VectoredHandler&) = delete;
  ~VectoredHandler() {
    if (registration_ != nullptr) RemoveVectoredExceptionHandler(registration_);
  }

 private:
  void* const registration_;
};

}  // namespace kestrun
