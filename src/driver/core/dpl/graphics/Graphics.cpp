#include "driver/core/dpl/graphics/Graphics.h"

#include "foundation/math/Crc32.h"

namespace kestrun {

uint32_t Graphics::GetChecksum() const { return Crc32Compute(data_); }

void Graphics::AddChunk(ByteView chunk) {
  data_.insert(data_.end(), chunk.begin(), chunk.end());
  chunk_ends_.push_back(data_.size());
}

ByteView Graphics::GetChunk(size_t index) const {
  const size_t start = index == 0 ? 0 : chunk_ends_[index - 1];
  return ByteView(data_).subspan(start, chunk_ends_[index] - start);
}

void Graphics::FreeChunks() {
  data_ = Bytes();
  chunk_ends_ = std::vector<size_t>();
}

}  // namespace kestrun
