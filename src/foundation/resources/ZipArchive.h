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

  // Where an entry's data lies and what its local header claims for it, sizes within their bounds.
  struct EntryLayout {
    uint64_t data_offset;
    uint32_t compressed_size;
    uint32_t size;
    bool deflated;
  };

  // What an entry's local header came to. `refused` says that its sizes pass their bounds: that
  // has been reported as damage, and no later reading changes it.
  struct HeaderCheck {
    std::optional<EntryLayout> layout;
    bool refused = false;
  };

  explicit ZipArchive(const OString& path);

  // The entries up to the first damage in the central directory.
  std::vector<Entry> ReadDirectory();
  // No layout when the header cannot be read, is damaged, or describes an entry of a kind this
  // reader does not take. Nothing of the entry's data is read or made room for.
  HeaderCheck ReadEntryHeader(uint32_t header_offset);
  // Nothing unless exactly the declared number of bytes can be produced.
  std::optional<Bytes> ReadContents(const EntryLayout& entry);

 private:
  std::optional<Bytes> ReadAt(uint64_t offset, uint64_t count);

  OFile file_;
  uint32_t size_;
};

// Inflates a deflate stream that has no zlib header and must give `size` bytes. The output grows by
// what the stream really gives, so it costs no more than the input can expand to.
std::optional<Bytes> InflateRaw(ByteView compressed, uint32_t size);

}  // namespace kestrun
