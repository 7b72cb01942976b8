#include "foundation/system/OMutex.h"

#include "foundation/system/Handles.h"

namespace kestrun {
namespace {

// Everyone may wait for the mutex and release it; the system and administrators may do anything.
// The driver's parts in every user's programs share the spooler's lock, and a wait that succeeds
// owns it, so any of them can hold it: that is why a time-out is remembered (MutexPatience).
constexpr WCHAR kAccessList[] = TEXT("D:(A;;0x00100001;;;WD)(A;;GA;;;SY)(A;;GA;;;BA)");

// Asking for no more access than everyone has lets a process open a mutex that the spooler or
// another user made first.
KernelHandle CreateForAllUsers(const OString& name) {
  void* descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kAccessList, SDDL_REVISION_1,
                                                            &descriptor, nullptr)) {
    return nullptr;
  }
  const LocalMemory descriptor_owner(descriptor);
  SECURITY_ATTRIBUTES security{sizeof security, descriptor, FALSE};
  return KernelHandle(CreateMutexExW(&security, name.IsEmpty() ? nullptr : name.GetWideText(), 0,
                                     SYNCHRONIZE | MUTEX_MODIFY_STATE));
}

}  // namespace

OMutex::~OMutex() {
  if (handle_) CloseHandle(handle_);
}

bool OMutex::Lock() {
  const HANDLE handle = Open();
  if (handle == nullptr) return false;
  const bool patient = !patience_->HasRunOut();
  const DWORD outcome = WaitForSingleObject(handle, patient ? timeout_ms_ : 0);
  if (outcome == WAIT_TIMEOUT && patient) patience_->RunOut();
  if (outcome != WAIT_OBJECT_0 && outcome != WAIT_ABANDONED) return false;
  ++holds_;
  return true;
}

void OMutex::Unlock() {
  if (holds_ > 0 && ReleaseMutex(handle_)) --holds_;
}

HANDLE OMutex::Open() {
  HANDLE existing = handle_;
  if (existing != nullptr) return existing;
  KernelHandle created = CreateForAllUsers(name_);
  // Of two threads that get here together, one keeps its handle and the other uses that.
  return handle_.compare_exchange_strong(existing, created.get()) ? created.release() : existing;
}

}  // namespace kestrun
