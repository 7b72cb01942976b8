/*
 * Writes ZIP archives byte by byte from a list of entries, without checking that sizes, method and
 * data agree, so tests can make damaged ones as easily as sound ones. The adding methods collect
 * entries in order, and Build lays out the local headers with their data, then the directory, then
 * the end record.
 */
#include "tests/foundation/support/ZipBuilder.h"

#include <zlib.h>

namespace kestrun {
namespace {

// Low byte first, as ZIP stores numbers; higher bits are cut off.
std::string Le16(size_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }
std::string Le32(size_t value) { return Le16(value) + Le16(value >> 16); }

// The fields that an entry's two headers share, from the version needed to the extra field's size.
std::string CommonFields(const ZipBuilder::Entry& entry) {
  // The zeros stand for the flags, the time and date, and the checksum.
  return Le16(20) + Le16(0) + Le16(entry.method) + Le32(0) + Le32(0) +
         Le32(entry.compressed_size.value_or(entry.data.size())) + Le32(entry.uncompressed_size) +
         Le16(entry.name.size()) + Le16(entry.extra_field.size());
}

}  // namespace

ZipBuilder& ZipBuilder::Add(std::string_view name, std::string_view contents) {
  return AddRaw(
      {std::string(name), kDeflated, Deflate(contents), static_cast<uint32_t>(contents.size())});
}

ZipBuilder& ZipBuilder::AddStored(std::string_view name, std::string_view contents) {
  return AddRaw(
      {std::string(name), kStored, std::string(contents), static_cast<uint32_t>(contents.size())});
}

ZipBuilder& ZipBuilder::AddRaw(Entry entry) {
  entries_.push_back(std::move(entry));
  return *this;
}

std::string ZipBuilder::Build() const {
  std::string files;
  std::string directory;
  for (const Entry& entry : entries_) {
    // Must come before `files` grows: its size at this point is the offset of the entry's local
    // header.
    directory += "PK\1\2" + Le16(20) + CommonFields(entry) + Le16(entry.comment.size()) + Le32(0) +
                 Le32(0) + Le32(files.size()) + entry.name + entry.extra_field + entry.comment;
    files += "PK\3\4" + CommonFields(entry) + entry.name + entry.extra_field + entry.data;
  }
  return files + directory + "PK\5\6" + Le32(0) + Le16(entries_.size()) + Le16(entries_.size()) +
         Le32(directory.size()) + Le32(files.size()) + Le16(0);
}

std::string ZipBuilder::Deflate(std::string_view contents) {
  uLongf size = compressBound(contents.size());
  std::string packed(size, '\0');
  // Sets `size` to the length really written; `packed` keeps its larger, estimated length.
  compress(reinterpret_cast<Bytef*>(packed.data()), &size,
           reinterpret_cast<const Bytef*>(contents.data()), contents.size());
  // Without zlib's own two-byte header and four-byte checksum.
  return packed.substr(2, size - 6);
}

}  // namespace kestrun
