// The system's heaps, and memory that is shared by name.
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <map>

#include "standin/kernel/Failures.h"
#include "standin/kernel/Objects.h"
#include "standin/kernel/Resources.h"
#include "standin/kernel/Shared.h"

using namespace standin;

namespace {

// Memory must be noted as closed under the kind it was opened with, so GlobalFree belongs to
// GlobalAlloc and LocalFree to LocalAlloc.
constexpr char kGlobalKind[] = "global memory";
constexpr char kLocalKind[] = "local memory";
constexpr char kMappingKind[] = "file mapping";
constexpr char kViewKind[] = "mapped view";

constexpr uint64_t kPageSize = 4096;
constexpr uint64_t kViewAlignment = 65536;

void* Allocate(UINT flags, SIZE_T size, const char* kind) {
  void* const memory = (flags & GMEM_ZEROINIT) != 0 ? std::calloc(size, 1) : std::malloc(size);
  if (memory == nullptr) return FailWith(ERROR_NOT_ENOUGH_MEMORY, nullptr);
  NoteOpened(kind);
  return memory;
}

// Null is accepted and not counted. The result is null because that is how both Windows functions
// report success.
void* Free(void* memory, const char* kind) {
  if (memory != nullptr) NoteClosed(kind);
  std::free(memory);
  return nullptr;
}

// Whole pages of zeros, followed by one that faults.
class Mapping final : public KernelObject {
 public:
  // Sizes are rounded up to whole pages, so 5000 becomes 8192. One more page is reserved without
  // access, and mprotect then opens all but that last one.
  explicit Mapping(uint64_t size)
      : size_((size + kPageSize - 1) / kPageSize * kPageSize),
        pages_(mmap(nullptr, size_ + kPageSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)),
        usable_(pages_ != MAP_FAILED && mprotect(pages_, size_, PROT_READ | PROT_WRITE) == 0) {}
  ~Mapping() override {
    // The length includes the closing page, and this also runs when mprotect has failed and the
    // mapping is not usable.
    if (pages_ != MAP_FAILED) munmap(pages_, size_ + kPageSize);
  }

  bool IsUsable() const { return usable_; }

  // Null unless the mapping holds that many bytes there.
  void* At(uint64_t offset, uint64_t count) const {
    // Comparing with the rest of the size avoids a sum that could overflow. With a size of 131072
    // and an offset of 65536, up to 65536 bytes are granted. A count of 0 passes for any offset
    // inside.
    return offset < size_ && count <= size_ - offset ? static_cast<char*>(pages_) + offset
                                                     : nullptr;
  }

 private:
  // Members are initialized in this order, and pages_ needs size_ just as usable_ needs both.
  const uint64_t size_;
  void* const pages_;
  const bool usable_;
};

// The views of one mapping share their address.
struct Views : std::multimap<const void*, std::shared_ptr<Mapping>> {};

// The high half is widened before the shift, so a high of 1 and a low of 0 give 4294967296.
uint64_t Join(DWORD high, DWORD low) { return uint64_t{high} << 32 | low; }

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T size) {
  return ShouldFail(__func__) ? nullptr : Allocate(flags, size, kGlobalKind);
}

HGLOBAL GlobalFree(HGLOBAL memory) { return Free(memory, kGlobalKind); }

HLOCAL LocalAlloc(UINT flags, SIZE_T size) {
  return ShouldFail(__func__) ? nullptr : Allocate(flags, size, kLocalKind);
}

HLOCAL LocalFree(HLOCAL memory) { return Free(memory, kLocalKind); }

// The stand-in has one user, so a descriptor merely holds its text.
BOOL ConvertStringSecurityDescriptorToSecurityDescriptorW(const WCHAR* text, DWORD revision,
                                                          void** descriptor, ULONG* size) {
  if (ShouldFail(__func__)) return FALSE;
  if (text == nullptr || revision != SDDL_REVISION_1)
    return FailWith(ERROR_INVALID_PARAMETER, FALSE);
  // Includes the final zero: "ab" takes 6 bytes.
  const size_t byte_count = (std::u16string_view(text).size() + 1) * sizeof(WCHAR);
  *descriptor = Allocate(LMEM_FIXED, byte_count, kLocalKind);
  // Allocate has already set the error. On success the memory counts as local, so the caller gives
  // it back with LocalFree.
  if (*descriptor == nullptr) return FALSE;
  std::memcpy(*descriptor, text, byte_count);
  if (size != nullptr) *size = static_cast<ULONG>(byte_count);
  return TRUE;
}

HANDLE CreateFileMappingW(HANDLE file, SECURITY_ATTRIBUTES*, DWORD, DWORD size_high, DWORD size_low,
                          const WCHAR* name) {
  if (ShouldFail(__func__)) return nullptr;
  // Only memory without a file behind it is supported, which a Windows caller asks for with this
  // handle value.
  if (file != INVALID_HANDLE_VALUE) return FailWith(ERROR_NOT_SUPPORTED, nullptr);
  const uint64_t size = Join(size_high, size_low);
  if (size == 0) return FailWith(ERROR_INVALID_PARAMETER, nullptr);
  const auto fresh = std::make_shared<Mapping>(size);
  if (!fresh->IsUsable()) return FailWith(ERROR_NOT_ENOUGH_MEMORY, nullptr);
  return CreateNamedObject(name, fresh, kMappingKind);
}

HANDLE OpenFileMappingW(DWORD, BOOL, const WCHAR* name) {
  if (ShouldFail(__func__)) return nullptr;
  // An object of another type under this name casts to null and is reported as not found.
  const auto mapping = std::dynamic_pointer_cast<Mapping>(FindNamedObject(name));
  return mapping ? OpenHandle(mapping, kMappingKind) : FailWith(ERROR_FILE_NOT_FOUND, nullptr);
}

void* MapViewOfFile(HANDLE handle, DWORD, DWORD offset_high, DWORD offset_low, SIZE_T size) {
  if (ShouldFail(__func__)) return nullptr;
  const auto mapping = FindObject<Mapping>(handle);
  if (!mapping) return nullptr;
  const uint64_t offset = Join(offset_high, offset_low);
  // Windows lets views begin at multiples of 64 KiB only, so an offset of 65536 passes and 4096
  // does not.
  if (offset % kViewAlignment != 0) return FailWith(ERROR_INVALID_PARAMETER, nullptr);
  void* const view = mapping->At(offset, size);
  if (view == nullptr) return FailWith(ERROR_ACCESS_DENIED, nullptr);
  // The entry shares ownership of the mapping, so the pages stay while a view remains, even after
  // the handle is closed.
  Shared<Views>()->emplace(view, mapping);
  NoteOpened(kViewKind);
  return view;
}

BOOL UnmapViewOfFile(const void* view) {
  // Extracting by key removes a single entry, where erase would drop every view at this address.
  // The result is empty when there is none, as for a pointer into the middle of a view.
  if (!Shared<Views>()->extract(view)) return FailWith(ERROR_INVALID_ADDRESS, FALSE);
  NoteClosed(kViewKind);
  return TRUE;
}
