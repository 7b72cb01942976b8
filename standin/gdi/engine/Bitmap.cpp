#include "standin/gdi/engine/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

namespace standin {
namespace {

constexpr size_t kLargestBitmap = size_t{1} << 30;
// What memory holds that nobody has cleared.
constexpr uint8_t kGarbage = 0xA5;

}  // namespace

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
  // Fresh pages come cleared, as Windows' do: a page of labels is a large bitmap, and clearing it
  // again would touch every page of it at once.
  const size_t bytes = step * size.cy;
  memory_.reset(static_cast<uint8_t*>(std::calloc(std::max<size_t>(bytes, 1), 1)));
  if (!memory_) throw std::bad_alloc();
  if ((flags & BMF_NOZEROINIT) != 0) std::memset(memory_.get(), kGarbage, bytes);
  SURFOBJ::operator=(ViewPixels(memory_.get(), size, format, static_cast<LONG>(step), flags));
}

}  // namespace standin
