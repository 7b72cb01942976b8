/*
 * Reads ZIP archives straight from a file. ReadDirectory lists the names with the offsets of their
 * local headers, ReadEntryHeader turns one such offset into a checked layout, and ReadContents
 * fetches the bytes of that layout and inflates them if they are deflated. File reads go through
 * ReadAt, which turns down ranges beyond the file's size. Damaged structures end in an empty or
 * shortened result.
 */
#include "foundation/resources/ZipArchive.h"

#include <algorithm>

#define ZLIB_CONST
#include <zlib.h>

#include "foundation/FoundationBounds.h"
#include "foundation/containers/ByteReader.h"
#include "foundation/diagnostics/BoundText.h"
#include "foundation/diagnostics/DamagedData.h"

namespace kestrun {
namespace {

#pragma pack(push, 2)

struct EndRecord {
  static constexpr uint32_t kSignature = 0x06054B50;

  uint32_t signature;
  uint16_t unused1[3];
  uint16_t entry_count;
  uint32_t unused2;
  uint32_t directory_offset;
  uint16_t unused3;
};
static_assert(sizeof(EndRecord) == 22 && offsetof(EndRecord, directory_offset) == 16);

struct CentralHeader {
  static constexpr uint32_t kSignature = 0x02014B50;

  uint32_t signature;
  uint16_t unused1[12];
  uint16_t name_length;
  uint16_t extra_length;
  uint16_t comment_length;
  uint16_t unused2[4];
  // The packing keeps this field at byte 42; default alignment would move it to 44 and make the
  // record 48 bytes long.
  uint32_t header_offset;
};
static_assert(sizeof(CentralHeader) == 46 && offsetof(CentralHeader, name_length) == 28);

enum class Method : uint16_t { Stored = 0, Deflated = 8 };

struct LocalHeader {
  static constexpr uint32_t kSignature = 0x04034B50;

  // Bit 3 of the flags leaves the sizes to a record behind the data, which this reader does not
  // take.
  static constexpr uint16_t kSizesFollowData = 1U << 3;

  uint32_t signature;
  uint16_t version_needed;
  uint16_t flags;
  Method method;
  uint16_t unused2[4];
  uint32_t compressed_size;
  uint32_t uncompressed_size;
  uint16_t name_length;
  uint16_t extra_length;
};
static_assert(sizeof(LocalHeader) == 30 && offsetof(LocalHeader, compressed_size) == 18);

#pragma pack(pop)

// The output grows by what the stream really gives, never by what the header claims.
constexpr size_t kFirstInflateBytes = 64 * 1024;

template <typename Record>
std::optional<Record> ReadSigned(ByteReader& reader) {
  const std::optional<Record> record = reader.Read<Record>();
  // Input that is too short and a wrong signature look the same to the caller.
  return record && record->signature == Record::kSignature ? record : std::nullopt;
}

template <typename Record>
std::optional<Record> ParseSigned(const std::optional<Bytes>& bytes) {
  if (!bytes) return std::nullopt;
  ByteReader reader(*bytes);
  return ReadSigned<Record>(reader);
}

// Checked on the header alone, so that a damaged claim costs neither memory nor reading. A stored
// entry's two sizes are equal.
bool SizesWithinBounds(const LocalHeader& header) {
  // With a compressed size of 0, only an uncompressed size of 0 passes.
  if (header.method == Method::Deflated &&
      header.uncompressed_size > header.compressed_size * kMaxDeflateRatio) {
    ReportDamagedData("A model archive entry claims more than " +
                      OString::FromUnsigned(static_cast<uint32_t>(kMaxDeflateRatio)) +
                      " times its compressed size.");
    return false;
  }
  if (header.uncompressed_size > kMaxArchiveEntryBytes) {
    ReportDamagedData("A model archive entry claims more than " +
                      DescribeByteCount(kMaxArchiveEntryBytes) + ".");
    return false;
  }
  if (header.compressed_size > kMaxArchiveEntryCompressedBytes) {
    ReportDamagedData("A model archive entry's compressed data is larger than " +
                      DescribeByteCount(kMaxArchiveEntryCompressedBytes) + ".");
    return false;
  }
  return true;
}

}  // namespace

ZipArchive::ZipArchive(const OString& path)
    : file_(path, OFile::ReadAccess | OFile::ShareRead), size_(file_.GetSize()) {
  // Too large to seek in, or the size is unknown.
  if (size_ > INT32_MAX) size_ = 0;
}

std::vector<ZipArchive::Entry> ZipArchive::ReadDirectory() {
  if (size_ < sizeof(EndRecord)) return {};
  // The end record is looked for in the last 22 bytes alone, so a file that ends in an archive
  // comment gives no entries.
  const auto end = ParseSigned<EndRecord>(ReadAt(size_ - sizeof(EndRecord), sizeof(EndRecord)));
  // Turning down an offset beyond the file keeps the subtractions below from going under zero.
  if (!end || end->directory_offset > size_) return {};
  if (size_ - end->directory_offset > kMaxArchiveDirectoryBytes) {
    ReportDamagedData("A model archive's central directory is larger than " +
                      DescribeByteCount(kMaxArchiveDirectoryBytes) + ".");
    return {};
  }
  const auto directory = ReadAt(end->directory_offset, size_ - end->directory_offset);
  if (!directory) return {};

  std::vector<Entry> entries;
  ByteReader reader(*directory);
  // The entry count is only an upper limit: the first header or name that cannot be read ends the
  // loop, and the entries before it are kept.
  while (entries.size() < end->entry_count) {
    const auto header = ReadSigned<CentralHeader>(reader);
    const auto name = header ? reader.ReadBytes(header->name_length) : std::nullopt;
    if (!name) break;
    entries.push_back({AsText(*name), header->header_offset});
    // The entry is already in the list, so a cut in its extra field or comment loses only the
    // entries after it.
    if (!reader.ReadBytes(size_t{header->extra_length} + header->comment_length)) break;
  }
  return entries;
}

ZipArchive::HeaderCheck ZipArchive::ReadEntryHeader(uint32_t header_offset) {
  const auto header = ParseSigned<LocalHeader>(ReadAt(header_offset, sizeof(LocalHeader)));
  if (!header || (header->flags & LocalHeader::kSizesFollowData) != 0) return {};
  const bool deflated = header->method == Method::Deflated;
  if (!deflated && header->method != Method::Stored) return {};
  // ReadContents returns stored data without comparing it with the declared size, so the two sizes
  // have to agree here.
  if (!deflated && header->compressed_size != header->uncompressed_size) return {};
  if (!SizesWithinBounds(*header)) return {.layout = std::nullopt, .refused = true};
  // The name and extra lengths are those of the local header, which may differ from the
  // directory's. A header at 100 with a 5-byte name and no extra field puts the data at 100 + 30 +
  // 5 = 135. The sum is made in 64 bits because the offset may be near the 32-bit limit.
  const uint64_t data_offset =
      uint64_t{header_offset} + sizeof(LocalHeader) + header->name_length + header->extra_length;
  return {EntryLayout{data_offset, header->compressed_size, header->uncompressed_size, deflated}};
}

std::optional<Bytes> ZipArchive::ReadContents(const EntryLayout& entry) {
  std::optional<Bytes> data = ReadAt(entry.data_offset, entry.compressed_size);
  if (!data || !entry.deflated) return data;
  return InflateRaw(*data, entry.size);
}

std::optional<Bytes> ZipArchive::ReadAt(uint64_t offset, uint64_t count) {
  // Since size_ is at most INT32_MAX, this also makes the cast below lossless and keeps the buffer
  // no larger than the file.
  if (offset + count > size_) return std::nullopt;
  if (file_.Seek(static_cast<int32_t>(offset), FILE_BEGIN) != offset) return std::nullopt;
  Bytes bytes(count);
  if (file_.Read(bytes) != count) return std::nullopt;
  return bytes;
}

std::optional<Bytes> InflateRaw(ByteView compressed, uint32_t size) {
  // The spare byte shows up a stream that is longer than declared.
  const size_t room = size_t{size} + 1;
  Bytes contents;

  z_stream stream{};
  // Negative window bits select a raw deflate stream, without zlib's header and checksum, which is
  // how ZIP stores it.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
  stream.next_in = compressed.data();
  stream.avail_in = static_cast<uInt>(compressed.size());
  int result = Z_OK;
  for (size_t produced = 0;; produced = stream.total_out) {
    if (produced == contents.size()) {
      // Even the spare byte is filled, so the stream is longer than declared and the comparison of
      // totals below fails.
      if (contents.size() == room) break;
      // For a declared size of 200000 the buffer grows from 65536 to 131072 and then to 200001
      // bytes.
      contents.resize(std::min(room, std::max(kFirstInflateBytes, produced * 2)));
    }
    // Set anew in each round, because the resize may have moved the buffer.
    stream.next_out = contents.data() + produced;
    stream.avail_out = static_cast<uInt>(contents.size() - produced);
    result = inflate(&stream, Z_FINISH);
    // Z_FINISH answers Z_BUF_ERROR when the output is full before the stream ends.
    if (result != Z_OK && !(result == Z_BUF_ERROR && stream.avail_out == 0)) break;
  }
  const size_t total = stream.total_out;
  inflateEnd(&stream);

  // A stream whose input runs out before its end mark is accepted too, provided it gave exactly
  // the declared number of bytes.
  const bool ended = result == Z_STREAM_END || (result == Z_BUF_ERROR && stream.avail_in == 0);
  if (!ended || total != size) return std::nullopt;
  // Cuts off the spare byte and whatever else the stream left unfilled.
  contents.resize(total);
  return contents;
}

}  // namespace kestrun
