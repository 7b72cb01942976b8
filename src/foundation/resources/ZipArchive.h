#pragma once

#include <optional>

#include "foundation/system/OFile.h"

namespace kestrun {

// An open ZIP file of the plain kind: stored or deflated entries whose sizes stand in their local
// headers, and no archive comment. No size or offset in it is trusted.
class ZipArchive {
 public:
  struct Entry {
    OString name;
    uint32_t header_offset;
  };

  explicit ZipArchive(const OString& path);

  // The entries up to the first damage in the central directory.
  std::vector<Entry> ReadDirectory();
  // Nothing unless exactly the declared number of bytes can be produced.
  std::optional<Bytes> ReadContents(uint32_t header_offset);

 private:
  std::optional<Bytes> ReadAt(uint64_t offset, uint64_t count);

  OFile file_;
  uint32_t size_;
};

// Inflates a deflate stream that has no zlib header and must give `size` bytes.
std::optional<Bytes> InflateRaw(ByteView compressed, uint32_t size);

}  // namespace kestrun
