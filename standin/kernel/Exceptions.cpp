// Structured exceptions. The host's fault signals are offered to the vectored handlers, one of
// which may throw; a fault that none of them takes goes where it would have gone without us.
#include <pthread.h>
#include <ucontext.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/Diagnostics.h"

namespace {

// A sanitizer reports real faults itself, so that no handler can hide a bug.
#ifdef KESTRUN_SANITIZED
constexpr bool kCatchSignals = false;
#else
constexpr bool kCatchSignals = true;
#endif

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
// How far from the end of the stack, on either side, a fault still counts as an overflow.
constexpr uintptr_t kOverflowReach = 64 * 1024;

// No lock guards these, as a signal handler reads them.
using HandlerSlot = std::atomic<PVECTORED_EXCEPTION_HANDLER>;
// A null slot is free, so at most eight handlers can be registered at once.
std::array<HandlerSlot, 8> handlers;
// Indexed by signal number. CatchSignals fills the entries of the fault signals, and PassOn reads
// them.
std::array<struct sigaction, NSIG> earlier_actions;
// The lowest address of this thread's stack. It stays 0 until a SignalStack has found it, and
// until then no fault is taken for an overflow.
thread_local uintptr_t stack_end = 0;

// What a handler returns is ignored, so the next one is asked in any case. A handler takes the
// exception by throwing out of this loop. The order is that of the slots, and a freed slot is used
// again, so it need not be the order of registration.
void OfferToHandlers(EXCEPTION_RECORD& record, CONTEXT& context) {
  EXCEPTION_POINTERS pointers{&record, &context};
  for (const HandlerSlot& slot : handlers) {
    if (const auto handler = slot.load()) handler(&pointers);
  }
}

DWORD ExceptionCodeOf(const siginfo_t& signal) {
  switch (signal.si_signo) {
    case SIGILL: return EXCEPTION_ILLEGAL_INSTRUCTION;
    case SIGBUS:
      return signal.si_code == BUS_ADRALN ? EXCEPTION_DATATYPE_MISALIGNMENT
                                          : EXCEPTION_IN_PAGE_ERROR;
    case SIGFPE:
      return signal.si_code == FPE_INTDIV ? EXCEPTION_INT_DIVIDE_BY_ZERO
                                          : EXCEPTION_FLT_INVALID_OPERATION;
    default: break;
  }
  const auto address = reinterpret_cast<uintptr_t>(signal.si_addr);
  // One unsigned comparison covers both sides, because an address too far below wraps round to a
  // huge number. With stack_end at 0x100000, address 0xFF000 gives 0xF000, which is below 0x20000
  // and so an overflow; address 0x110000 gives 0x20000, which is not.
  const bool overflow = stack_end != 0 && address + kOverflowReach - stack_end < 2 * kOverflowReach;
  return overflow ? EXCEPTION_STACK_OVERFLOW : EXCEPTION_ACCESS_VIOLATION;
}

void PassOn(int number, siginfo_t* signal, void* interrupted) {
  const struct sigaction& earlier = earlier_actions[number];
  // Neither of these values is a function to call, so the earlier action is installed again and
  // the signal raised for it. OnSignal no longer receives this signal afterwards.
  if (earlier.sa_handler == SIG_DFL || earlier.sa_handler == SIG_IGN) {
    sigaction(number, &earlier, nullptr);
    raise(number);
  } else if ((earlier.sa_flags & SA_SIGINFO) != 0) {
    earlier.sa_sigaction(number, signal, interrupted);
  } else {
    earlier.sa_handler(number);
  }
}

void OnSignal(int number, siginfo_t* signal, void* interrupted) {
  // The host gives a positive code to signals that the kernel raises for a fault. One sent by kill
  // or raise has a code of 0 or less and is passed on without asking the handlers.
  const bool from_processor = signal->si_code > 0;
  if (from_processor) {
    EXCEPTION_RECORD record{};
    record.ExceptionCode = ExceptionCodeOf(*signal);
    CONTEXT context{};
    const mcontext_t& registers = static_cast<ucontext_t*>(interrupted)->uc_mcontext;
    // The smaller size limits the copy, so it neither reads past the registers nor writes past the
    // context.
    std::memcpy(&context, &registers, std::min(sizeof context, sizeof registers));
    OfferToHandlers(record, context);
  }
  // Reached when no handler has thrown.
  PassOn(number, signal, interrupted);
}

bool CatchSignals() {
  struct sigaction action {};
  action.sa_sigaction = OnSignal;
  // A handler that throws never returns, so the signal must not be blocked meanwhile.
  action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
  for (const int number : kFaultSignals) sigaction(number, &action, &earlier_actions[number]);
  return true;
}

// The stack on which a thread's signals are handled, so that they can be when its own is full.
class SignalStack {
 public:
  // The size asked for comes on top of the host's usual size for a signal stack.
  explicit SignalStack(size_t size) : memory_(size + SIGSTKSZ) {
    const stack_t stack{.ss_sp = memory_.data(), .ss_flags = 0, .ss_size = memory_.size()};
    sigaltstack(&stack, nullptr);
    pthread_attr_t attributes;
    // On failure stack_end stays 0, and an overflow is then reported as an access violation.
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return;
    void* lowest = nullptr;
    size_t stack_size = 0;
    pthread_attr_getstack(&attributes, &lowest, &stack_size);
    pthread_attr_destroy(&attributes);
    // The stack grows downwards, so an overflow faults near its lowest address.
    stack_end = reinterpret_cast<uintptr_t>(lowest);
  }
  ~SignalStack() {
    const stack_t none{.ss_sp = nullptr, .ss_flags = SS_DISABLE, .ss_size = 0};
    // The host must let go of the stack before memory_ is freed, which happens after this body has
    // run.
    sigaltstack(&none, nullptr);
  }

 private:
  std::vector<char> memory_;
};

}  // namespace

void* AddVectoredExceptionHandler(ULONG, PVECTORED_EXCEPTION_HANDLER handler) {
  // A static is initialized once, so the signals are caught at the first registration and
  // earlier_actions never records OnSignal as its own predecessor.
  [[maybe_unused]] static const bool catching = kCatchSignals && CatchSignals();
  for (HandlerSlot& slot : handlers) {
    // A failed exchange overwrites this with the handler it found, so it must be null again for
    // each slot.
    PVECTORED_EXCEPTION_HANDLER unused = nullptr;
    // The slot's address serves as the registration that RemoveVectoredExceptionHandler takes.
    if (slot.compare_exchange_strong(unused, handler)) return &slot;
  }
  return nullptr;
}

// The exchange yields the handler that was there, so removing a registration twice gives 0 the
// second time, unless the slot has been taken again.
ULONG RemoveVectoredExceptionHandler(void* registration) {
  return registration != nullptr &&
         static_cast<HandlerSlot*>(registration)->exchange(nullptr) != nullptr;
}

BOOL SetThreadStackGuarantee(ULONG* size) {
  // Made by a thread's first call and kept until the thread ends; the sizes of later calls have no
  // effect.
  if constexpr (kCatchSignals) thread_local const SignalStack stack(*size);
  return TRUE;
}

void RaiseException(DWORD code, DWORD flags, DWORD parameter_count, const ULONG_PTR* parameters) {
  EXCEPTION_RECORD record{};
  record.ExceptionCode = code;
  record.ExceptionFlags = flags;
  record.ExceptionAddress = __builtin_return_address(0);
  // Without parameters the count becomes 0, and the copy below then reads nothing from the null
  // pointer.
  record.NumberParameters =
      parameters ? std::min(parameter_count, EXCEPTION_MAXIMUM_PARAMETERS) : 0;
  std::copy_n(parameters, record.NumberParameters, record.ExceptionInformation);
  CONTEXT context{};
  OfferToHandlers(record, context);
  // Handlers that return have declined, so the process ends here; this function never returns to
  // its caller.
  std::fprintf(stderr, "Unhandled exception 0x%08X\n", code);
  std::abort();
}
