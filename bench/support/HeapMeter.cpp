#include "bench/support/HeapMeter.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace kestrun {
namespace {

thread_local HeapMeter* running_meter = nullptr;

}  // namespace

HeapMeter::HeapMeter() { running_meter = this; }
HeapMeter::~HeapMeter() { running_meter = nullptr; }

void HeapMeter::Count(int64_t bytes) {
  in_use_ += bytes;
  peak_ = std::max(peak_, in_use_);
}

}  // namespace kestrun

// The sanitizer has allocation functions of its own; under it the meter reads 0.
// Inlined, the pair would look mismatched to the compiler.
#ifndef KESTRUN_SANITIZED
[[gnu::noinline]] void* operator new(size_t size) {
  void* block = std::malloc(size);
  if (!block) throw std::bad_alloc();
  if (auto* meter = kestrun::running_meter) meter->Count(malloc_usable_size(block));
  return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  if (auto* meter = kestrun::running_meter) meter->Count(-int64_t(malloc_usable_size(block)));
  std::free(block);
}

void operator delete(void* block, size_t /*size*/) noexcept { operator delete(block); }
#endif
