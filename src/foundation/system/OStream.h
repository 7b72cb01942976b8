#pragma once

#include <array>

#include "foundation/containers/Bytes.h"

namespace kestrun::OCore {

// An output stream that gathers bytes and hands them on in full buffers. A derived stream flushes
// in its own destructor.
class OStream {
 public:
  static constexpr uint32_t kBufferSize = 1024;

  OStream() = default;
  OStream(const OStream&) = delete;
  OStream& operator=(const OStream&) = delete;
  virtual ~OStream() = default;

  // The number of bytes given; 0 when the target did not take a whole buffer.
  virtual uint32_t Write(ByteView bytes);
  // The number of waiting bytes that the target took. The others are dropped.
  virtual uint32_t Flush();

 protected:
  // Writes to the target and answers how many bytes it took.
  virtual uint32_t RawWrite(ByteView bytes) = 0;

 private:
  std::array<uint8_t, kBufferSize> buffer_;
  size_t buffered_ = 0;
};

}  // namespace kestrun::OCore
