#pragma once

#include <cstddef>
#include <cstdint>

// Bounds on numbers from outside the driver that the foundation classes read. Past a bound the
// data counts as damaged: it is refused, logged once, and the job goes on without it.
namespace kestrun {

// A registry string: the longest a caller stores is a list of a few thousand font names; the bound
// is what a 16-bit length in characters leaves, and a read costs no more than that.
inline constexpr size_t kMaxStringBytes = 131070;

// A registry string list: the lists kept are a few dozen names, and a read costs at most 8 KiB.
inline constexpr size_t kMaxStringListBytes = 8192;

// A value read whole with its type (printer-memory cache records, stored passwords): the largest
// is a cache list of 65,536 ids at 20 bytes a record, 1.25 MiB; 4 MiB is what one read may take.
inline constexpr size_t kMaxTypedValueBytes = 4 * 1024 * 1024;

// A binary value read whole (a data font's record, a font's widths or character sets): 65,536
// glyph widths at 2 bytes are 128 KiB; 1 MiB is what one read may take.
inline constexpr size_t kMaxWholeBinaryValueBytes = 1024 * 1024;

// Registry paths whose resolution the process remembers: a PDEV reads by a few hundred, and each
// more printer adds as many again; past the bound the memo starts afresh, which costs only time.
inline constexpr size_t kMaxRememberedRegistryPaths = 16384;

// Sections of one archive entry kept parsed: a model database's files have a few dozen each, and
// settings can name others; past the bound a section is parsed again at every request.
inline constexpr size_t kMaxParsedReadingsPerEntry = 1024;

// No deflate stream expands more than this, so a larger claim cannot be sound.
inline constexpr uint64_t kMaxDeflateRatio = 1032;

// One archive entry once inflated, stored or deflated: the entries of a model database, font
// metrics the largest, are a few KiB to some hundred KiB; a damaged claim costs at most this much
// memory.
inline constexpr uint32_t kMaxArchiveEntryBytes = 4 * 1024 * 1024;

// One deflated entry's compressed data, read whole before it is inflated. zlib packs 4 MiB of
// random bytes into 325 more at level 0, 1,280 more at the other levels at its usual memory level,
// and 165,110 more at its smallest; a sixteenth more leaves room for any encoder.
inline constexpr uint32_t kMaxArchiveEntryCompressedBytes =
    kMaxArchiveEntryBytes + kMaxArchiveEntryBytes / 16;

// An archive's central directory, read whole: 65,535 entries with names of 200 bytes fill 16 MiB,
// and a model database has a few dozen.
inline constexpr uint32_t kMaxArchiveDirectoryBytes = 16 * 1024 * 1024;

// All the entries that the process keeps inflated, over every archive: each model in use adds
// well under 1 MiB; this is what damaged archives can make the spooler hold.
inline constexpr uint64_t kMaxInflatedArchiveBytes = 64 * 1024 * 1024;

}  // namespace kestrun
