// What belongs to a thread: its identity, its last error and its local storage.
#include <unistd.h>

#include <array>
#include <atomic>

#include "platform/Kernel.h"
#include "standin/kernel/Failures.h"
#include "standin/kernel/Shared.h"

using namespace standin;

namespace {

constexpr DWORD kSlotCount = 64;

// Every allocation of a slot has a serial number, 0 while the slot is free. A thread's value counts
// only under the serial that it was set under, so that a slot is null everywhere when handed out.
struct SlotValue {
  uint32_t serial;
  void* value;
};

std::atomic<uint32_t> last_serial = 0;
std::array<std::atomic<uint32_t>, kSlotCount> slot_serials;
thread_local std::array<SlotValue, kSlotCount> slot_values;
thread_local DWORD last_error = 0;

bool IsAllocated(DWORD index) { return index < kSlotCount && slot_serials[index] != 0; }

}  // namespace

DWORD GetLastError() { return last_error; }

void SetLastError(DWORD error) { last_error = error; }

DWORD GetCurrentThreadId() {
  static std::atomic<DWORD> last_id = 0xF00;
  thread_local const DWORD id = last_id += 4;
  return id;
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

HANDLE GetCurrentProcess() { return INVALID_HANDLE_VALUE; }

DWORD TlsAlloc() {
  if (ShouldFail(__func__)) return TLS_OUT_OF_INDEXES;
  const uint32_t serial = ++last_serial;
  for (DWORD index = 0; index < kSlotCount; ++index) {
    uint32_t unused = 0;
    if (slot_serials[index].compare_exchange_strong(unused, serial)) return index;
  }
  return FailWith(ERROR_NO_MORE_ITEMS, TLS_OUT_OF_INDEXES);
}

void* TlsGetValue(DWORD index) {
  if (!IsAllocated(index)) return FailWith(ERROR_INVALID_PARAMETER, nullptr);
  // As on Windows, success wipes the last error.
  last_error = ERROR_SUCCESS;
  return slot_values[index].serial == slot_serials[index] ? slot_values[index].value : nullptr;
}

BOOL TlsSetValue(DWORD index, void* value) {
  if (value != nullptr && ShouldFail(__func__)) return FALSE;
  if (!IsAllocated(index)) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
  slot_values[index] = {slot_serials[index], value};
  return TRUE;
}

BOOL TlsFree(DWORD index) {
  if (!IsAllocated(index)) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
  slot_serials[index] = 0;
  return TRUE;
}
