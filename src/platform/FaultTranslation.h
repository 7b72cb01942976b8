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

}  // namespace kestrun
