#include "standin/gdi/engine/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <new>
#include <vector>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(memory, bytes) ((void)(memory), (void)(bytes))
#define ASAN_UNPOISON_MEMORY_REGION(memory, bytes) ((void)(memory), (void)(bytes))
#endif

namespace standin {
namespace {

constexpr size_t kLargestBitmap = size_t{1} << 30;
// What memory holds that nobody has cleared.
constexpr uint8_t kGarbage = 0xA5;

// The pages of bitmaps that are gone stay with the process, as Windows keeps a process's freed
// pages, for the next bitmap of their size: every DC of a job makes a page bitmap of one size, and
// memory that is fresh again costs a fault on every page. While kept they count as freed memory for
// the address sanitizer, so that a late write to a deleted surface still shows.
class KeptPages {
 public:
  // Pages of `bytes` that a bitmap gave back, or none.
  uint8_t* Take(size_t bytes) {
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find(kept_, bytes, &Block::bytes);
    if (found == kept_.end()) return nullptr;
    uint8_t* memory = found->memory;
    kept_.erase(found);
    ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
    return memory;
  }

  void Keep(uint8_t* memory, size_t bytes) {
    if (bytes < kSmallestKept) return std::free(memory);
    ASAN_POISON_MEMORY_REGION(memory, bytes);
    const std::lock_guard lock(mutex_);
    if (kept_.size() == kMostKept) {
      std::free(kept_.front().memory);
      kept_.erase(kept_.begin());
    }
    kept_.push_back({memory, bytes});
  }

 private:
  // Smaller bitmaps come from the heap's own free lists.
  static constexpr size_t kSmallestKept = 64 * 1024;
  // As many as a PDEV's page and layers, twice over.
  static constexpr size_t kMostKept = 8;

  struct Block {
    uint8_t* memory;
    size_t bytes;
  };
  std::mutex mutex_;
  std::vector<Block> kept_;
};

KeptPages& TheKeptPages() {
  static KeptPages* const kept = new KeptPages();
  return *kept;
}

}  // namespace

void Bitmap::GiveBack::operator()(uint8_t* memory) const { TheKeptPages().Keep(memory, bytes); }

int BitsPerPixel(ULONG format) {
  constexpr int kBits[] = {0, 1, 4, 8, 16, 24, 32};
  return format < std::size(kBits) ? kBits[format] : 0;
}

uint32_t PixelAt(const SURFOBJ& surface, LONG x, LONG y) {
  return ReadPixel(Row(surface, y), BitsPerPixel(surface.iBitmapFormat), x);
}

void SetPixelAt(const SURFOBJ& surface, LONG x, LONG y, uint32_t value) {
  WritePixel(Row(surface, y), BitsPerPixel(surface.iBitmapFormat), x, value);
}

SURFOBJ ViewPixels(void* memory, SIZEL size, ULONG format, LONG stride, FLONG flags) {
  SURFOBJ view{};
  view.sizlBitmap = size;
  view.iBitmapFormat = format;
  view.fjBitmap = static_cast<USHORT>(flags);
  view.cjBits = static_cast<ULONG>(stride) * size.cy;
  view.pvBits = view.pvScan0 = memory;
  view.lDelta = stride;
  if ((flags & BMF_TOPDOWN) == 0 && size.cy > 0) {
    view.pvScan0 = Row(view, size.cy - 1);
    view.lDelta = -stride;
  }
  return view;
}

Bitmap::Bitmap(SIZEL size, ULONG format, FLONG flags, LONG stride) : SURFOBJ{} {
  const size_t step = stride > 0 ? stride : (RowBytes(size.cx, BitsPerPixel(format)) + 3) / 4 * 4;
  if (step > kLargestBitmap || step * size.cy > kLargestBitmap) throw std::bad_alloc();
  const size_t bytes = std::max<size_t>(step * size.cy, 1);
  const uint8_t fill = (flags & BMF_NOZEROINIT) != 0 ? kGarbage : 0;
  uint8_t* memory = TheKeptPages().Take(bytes);
  if (memory == nullptr) {
    // Fresh pages come cleared, as Windows' do: a page of labels is a large bitmap, and clearing
    // it again would touch every page of it at once.
    memory = static_cast<uint8_t*>(fill == 0 ? std::calloc(bytes, 1) : std::malloc(bytes));
    if (memory == nullptr) throw std::bad_alloc();
    if (fill != 0) std::memset(memory, fill, bytes);
  } else {
    std::memset(memory, fill, bytes);
  }
  memory_ = {memory, GiveBack{bytes}};
  SURFOBJ::operator=(ViewPixels(memory_.get(), size, format, static_cast<LONG>(step), flags));
}

}  // namespace standin
