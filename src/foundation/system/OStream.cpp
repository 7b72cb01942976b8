#include "foundation/system/OStream.h"

#include <algorithm>
#include <utility>

namespace kestrun::OCore {

uint32_t OStream::Write(ByteView bytes) {
  for (ByteView rest = bytes; !rest.empty();) {
    const size_t count = std::min(rest.size(), kBufferSize - buffered_);
    StoreBytes(buffer_, buffered_, rest.first(count));
    buffered_ += count;
    rest = rest.subspan(count);
    if (buffered_ == kBufferSize && Flush() < kBufferSize) return 0;
  }
  return static_cast<uint32_t>(bytes.size());
}

uint32_t OStream::Flush() {
  if (buffered_ == 0) return 0;
  return RawWrite(ByteView(buffer_).first(std::exchange(buffered_, 0)));
}

}  // namespace kestrun::OCore
