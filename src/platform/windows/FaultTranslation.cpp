// Fault translation on Windows. The vectored handler does not throw: that would abandon the
// system's dispatcher half-way. It resumes the thread in a function that looks, to the unwinder, as
// if the faulting instruction had called it, and the translator throws from there.
#include "platform/FaultTranslation.h"

#ifdef _WIN32

#include <malloc.h>

#include <cstdlib>
#include <memory>
#include <new>

extern "C" IMAGE_DOS_HEADER __ImageBase;

// Entered with a function in rdx, its argument in rcx, and the interrupted instruction and stack
// pointers in r8 and r9, from which it builds the frame that the processor pushes for an interrupt.
extern "C" void kestrun_call_from_fault();
asm(R"(
  .text
  .globl kestrun_call_from_fault
  .seh_proc kestrun_call_from_fault
kestrun_call_from_fault:
  pushq $0
  pushq %r9
  pushq $0
  pushq $0
  pushq %r8
  .seh_pushframe
  subq $40, %rsp
  .seh_stackalloc 40
  .seh_endprologue
  call *%rdx
  ud2
  .seh_endproc
)");

namespace kestrun {
namespace {

constexpr ULONG kStackForThrowing = 32 * 1024;
constexpr DWORD64 kStackAlignment = 16;

// The handler also runs on the host's threads, where a thread_local would allocate memory.
class ThreadSlot {
 public:
  ~ThreadSlot() { TlsFree(index_); }

  void* Get() const {
    const DWORD error = GetLastError();
    void* const value = TlsGetValue(index_);
    SetLastError(error);
    return value;
  }
  void Set(void* value) const { TlsSetValue(index_, value); }

 private:
  const DWORD index_ = TlsAlloc();
};

const ThreadSlot thread_translator;
const ThreadSlot stack_guaranteed;

FaultTranslator GetTranslator() {
  return reinterpret_cast<FaultTranslator>(thread_translator.Get());
}

struct PendingFault {
  EXCEPTION_RECORD record;
  CONTEXT context;
};

[[noreturn]] void ThrowFault(PendingFault* pending) {
  const std::unique_ptr<PendingFault> fault(pending);
  EXCEPTION_POINTERS pointers{&fault->record, &fault->context};
  GetTranslator()(fault->record.ExceptionCode, &pointers);
  std::abort();
}

// C++ exceptions and messages to the debugger travel as structured exceptions too.
bool IsFault(DWORD code) {
  constexpr DWORD kApplicationBit = 0x20000000;
  constexpr DWORD kSeverityShift = 30;
  constexpr DWORD kInformational = 1;
  return (code & kApplicationBit) == 0 && code >> kSeverityShift != kInformational &&
         code != STATUS_UNWIND_CONSOLIDATE && code != STATUS_LONGJUMP;
}

bool IsInDriver(DWORD64 address) {
  void* image = nullptr;
  return RtlPcToFileHeader(reinterpret_cast<void*>(address), &image) == &__ImageBase;
}

// A vectored handler comes before all others. What happens deep in a library that has a handler of
// its own, as the spooler's remote calls do, is left to that library.
bool ReachesDriverUnhandled(CONTEXT frame) {
  for (bool innermost = true; !IsInDriver(frame.Rip); innermost = false) {
    DWORD64 image = 0;
    if (RUNTIME_FUNCTION* const function = RtlLookupFunctionEntry(frame.Rip, &image, nullptr)) {
      void* handler_data = nullptr;
      DWORD64 establisher = 0;
      const bool has_handler =
          RtlVirtualUnwind(UNW_FLAG_EHANDLER, image, frame.Rip, function, &frame, &handler_data,
                           &establisher, nullptr) != nullptr;
      if (has_handler && !innermost) return false;
    } else if (innermost) {
      frame.Rip = *reinterpret_cast<const DWORD64*>(frame.Rsp);
      frame.Rsp += sizeof frame.Rip;
    } else {
      return false;
    }
  }
  return true;
}

LONG CALLBACK TranslateFault(EXCEPTION_POINTERS* pointers) {
  CONTEXT& context = *pointers->ContextRecord;
  if (!IsFault(pointers->ExceptionRecord->ExceptionCode) || GetTranslator() == nullptr ||
      !ReachesDriverUnhandled(context)) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  auto* const pending = new (std::nothrow) PendingFault{*pointers->ExceptionRecord, context};
  if (pending == nullptr) return EXCEPTION_CONTINUE_SEARCH;
  context.Rcx = reinterpret_cast<DWORD64>(pending);
  context.Rdx = reinterpret_cast<DWORD64>(&ThrowFault);
  // GCC looks a frame up by the byte before its address, taking that for a return address.
  context.R8 = IsInDriver(context.Rip) ? context.Rip + 1 : context.Rip;
  context.R9 = context.Rsp;
  context.Rsp -= context.Rsp % kStackAlignment;
  context.Rip = reinterpret_cast<DWORD64>(&kestrun_call_from_fault);
  return EXCEPTION_CONTINUE_EXECUTION;
}

const VectoredHandler handler(TranslateFault);

}  // namespace

FaultTranslator SetFaultTranslator(FaultTranslator translator) noexcept {
  const FaultTranslator previous = GetTranslator();
  if (previous == nullptr && stack_guaranteed.Get() == nullptr) {
    ULONG size = kStackForThrowing;
    SetThreadStackGuarantee(&size);
    stack_guaranteed.Set(&__ImageBase);
  }
  thread_translator.Set(reinterpret_cast<void*>(translator));
  return previous;
}

void RecoverFromFault(DWORD code) noexcept {
  if (code == EXCEPTION_STACK_OVERFLOW) _resetstkoflw();
}

}  // namespace kestrun

#endif
