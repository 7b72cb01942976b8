#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "foundation/containers/Bytes.h"

namespace kestrun {

class MemoryRaster;
class prtstream;

// An image in one of the printer's formats, made from the first plane of a raster's rotated rows.
class Graphics {
 public:
  static constexpr size_t kNoBudget = std::numeric_limits<size_t>::max();

  virtual ~Graphics() = default;

  // Replaces what was encoded before, and rotates the raster if that has not been done.
  virtual void Encode(MemoryRaster& raster) = 0;
  virtual void Write(prtstream& stream) const = 0;
  // What names the format in the download command.
  virtual std::string_view GetFormatDesignator() const = 0;
  // Without the format's fixed parts; 0 when nothing is encoded.
  virtual size_t GetDataSize() const = 0;
  // It is stored with the printer's cache, so what it covers must not change.
  virtual uint32_t GetChecksum() const;

 protected:
  // The data is kept as chunks of a record each, one after another in a single buffer.
  void AddChunk(ByteView chunk);
  void FreeChunks();
  size_t GetChunkCount() const { return chunk_ends_.size(); }
  ByteView GetChunk(size_t index) const;
  size_t GetChunkBytes() const { return data_.size(); }

 private:
  Bytes data_;
  std::vector<size_t> chunk_ends_;
};

}  // namespace kestrun
