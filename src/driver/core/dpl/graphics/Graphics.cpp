#include "driver/core/dpl/graphics/Graphics.h"

#include "foundation/math/Crc32.h"

namespace kestrun {

uint32_t Graphics::GetChecksum() const {
  Crc32 crc;
  for (const Bytes& chunk : chunks_) crc.Update(chunk);
  return crc.GetValue();
}

void Graphics::AddChunk(ByteView chunk) {
  chunks_.emplace_back(chunk.begin(), chunk.end());
  chunk_bytes_ += chunk.size();
}

void Graphics::FreeChunks() {
  chunks_.clear();
  chunk_bytes_ = 0;
}

}  // namespace kestrun
