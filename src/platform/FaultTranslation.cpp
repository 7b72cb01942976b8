// Fault translation over the stand-in, whose vectored handlers run in a signal handler and may
// throw. Windows has its own version in windows/.
#include "platform/FaultTranslation.h"

#ifndef _WIN32

#include <utility>

namespace kestrun {
namespace {

constexpr ULONG kStackForThrowing = 64 * 1024;

thread_local FaultTranslator thread_translator = nullptr;
thread_local bool stack_guaranteed = false;

LONG TranslateFault(EXCEPTION_POINTERS* pointers) {
  if (thread_translator != nullptr)
    thread_translator(pointers->ExceptionRecord->ExceptionCode, pointers);
  return EXCEPTION_CONTINUE_SEARCH;
}

const VectoredHandler handler(TranslateFault);

}  // namespace

FaultTranslator SetFaultTranslator(FaultTranslator translator) noexcept {
  if (!std::exchange(stack_guaranteed, true)) {
    ULONG size = kStackForThrowing;
    SetThreadStackGuarantee(&size);
  }
  return std::exchange(thread_translator, translator);
}

void RecoverFromFault(DWORD) noexcept {}

}  // namespace kestrun

#endif
