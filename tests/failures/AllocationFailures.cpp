#include "tests/failures/AllocationFailures.h"

#include <execinfo.h>
#include <link.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_set>

namespace kestrun {
namespace {

struct Counter {
  int scopes = 0;
  bool counting = false;
  size_t count = 0;
  size_t failing = 0;
};

thread_local Counter counter;

// Where code lies: the test's executable, with the driver in it, and the stand-in's library.
struct CodeRanges {
  uintptr_t executable_begin = 0;
  uintptr_t executable_end = 0;
  uintptr_t standin_begin = 0;
  uintptr_t standin_end = 0;
};

int NoteRange(dl_phdr_info* info, size_t /*size*/, void* data) {
  auto& ranges = *static_cast<CodeRanges*>(data);
  const bool is_executable = info->dlpi_name == nullptr || info->dlpi_name[0] == '\0';
  const bool is_standin = !is_executable && std::strstr(info->dlpi_name, "libstandin") != nullptr;
  if (!is_executable && !is_standin) return 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0) continue;
    const uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
    (is_executable ? ranges.executable_begin : ranges.standin_begin) = begin;
    (is_executable ? ranges.executable_end : ranges.standin_end) = begin + segment.p_memsz;
  }
  return 0;
}

const CodeRanges& Ranges() {
  static const CodeRanges ranges = [] {
    CodeRanges found;
    dl_iterate_phdr(NoteRange, &found);
    return found;
  }();
  return ranges;
}

// Windows' own calls never throw, so an allocation that the stand-in makes for one must not fail.
// The nearest caller outside this file and the standard libraries tells whose it is.
[[gnu::noinline]] bool IsTheStandInsAllocation() {
  constexpr int kDepth = 12;
  constexpr int kOwnFrames = 3;  // this function, Allocate and operator new
  std::array<void*, kDepth> frames{};
  const int count = backtrace(frames.data(), kDepth);
  const CodeRanges& ranges = Ranges();
  for (int i = kOwnFrames; i < count; ++i) {
    const auto address = reinterpret_cast<uintptr_t>(frames[i]);
    if (address >= ranges.standin_begin && address < ranges.standin_end) return true;
    if (address >= ranges.executable_begin && address < ranges.executable_end) return false;
  }
  return false;
}

// The set's own memory comes from malloc, so that keeping it allocates nothing that it follows.
template <typename T>
struct MallocAllocator {
  using value_type = T;
  MallocAllocator() = default;
  template <typename U>
  MallocAllocator(const MallocAllocator<U>& /*other*/) {}
  T* allocate(size_t count) {
    if (void* block = std::malloc(count * sizeof(T))) return static_cast<T*>(block);
    throw std::bad_alloc();
  }
  void deallocate(T* block, size_t /*count*/) { std::free(block); }
  bool operator==(const MallocAllocator&) const = default;
};

struct DriverBlocks {
  std::mutex mutex;
  std::unordered_set<void*, std::hash<void*>, std::equal_to<>, MallocAllocator<void*>> blocks;
};

// Never destroyed: blocks are freed until the very end of the process.
DriverBlocks& Blocks() {
  static DriverBlocks* const blocks = new (std::malloc(sizeof(DriverBlocks))) DriverBlocks;
  return *blocks;
}

[[gnu::noinline]] void* Allocate(size_t size) {
  const bool in_driver = counter.scopes > 0;
  if (in_driver && counter.counting && !IsTheStandInsAllocation() &&
      ++counter.count == counter.failing) {
    return nullptr;
  }
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block && in_driver) {
    const std::lock_guard lock(Blocks().mutex);
    Blocks().blocks.insert(block);
  }
  return block;
}

void Free(void* block) {
  if (!block) return;
  {
    const std::lock_guard lock(Blocks().mutex);
    Blocks().blocks.erase(block);
  }
  std::free(block);
}

}  // namespace

AllocationScope::AllocationScope() { ++counter.scopes; }
AllocationScope::~AllocationScope() { --counter.scopes; }

void FailNthAllocation(size_t nth) {
  counter.counting = true;
  counter.count = 0;
  counter.failing = nth;
}

void StopFailingAllocations() { counter.counting = false; }

size_t AllocationCount() { return counter.count; }

size_t DriverBlocksAlive() {
  const std::lock_guard lock(Blocks().mutex);
  return Blocks().blocks.size();
}

void ForgetDriverBlocks() {
  const std::lock_guard lock(Blocks().mutex);
  Blocks().blocks.clear();
}

}  // namespace kestrun

// Out of line, so that the compiler sees no mismatch between a pair that it has inlined.
[[gnu::noinline]] void* operator new(size_t size) {
  void* block = kestrun::Allocate(size);
  if (!block) throw std::bad_alloc();
  return block;
}
[[gnu::noinline]] void* operator new[](size_t size) {
  void* block = kestrun::Allocate(size);
  if (!block) throw std::bad_alloc();
  return block;
}
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return kestrun::Allocate(size);
}
[[gnu::noinline]] void* operator new[](size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return kestrun::Allocate(size);
}
[[gnu::noinline]] void operator delete(void* block) noexcept { kestrun::Free(block); }
[[gnu::noinline]] void operator delete[](void* block) noexcept { kestrun::Free(block); }
void operator delete(void* block, size_t /*size*/) noexcept { kestrun::Free(block); }
void operator delete[](void* block, size_t /*size*/) noexcept { kestrun::Free(block); }
