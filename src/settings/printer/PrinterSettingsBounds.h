#pragma once

#include <cstddef>
#include <cstdint>

// Bounds on numbers from outside the driver that the printer settings read, and on what they keep
// for the process. Past a bound of the first kind the data counts as damaged: it is refused,
// logged once, and the job goes on without it.
namespace kestrun {

// Files that include one another: a chain of two or three is what anyone writes; this ends a file
// that includes itself.
inline constexpr int kMaxInclusions = 16;

// An included file is read whole: printer commands, a stored graphic or a font download stay well
// under 4 MiB; this is what one inclusion may cost in memory.
inline constexpr uint64_t kMaxIncludedFileBytes = 16 * 1024 * 1024;

// What the files that one job (a document, through the jobs that it starts within itself) includes
// may read together: two files at the bound above. A set-up file, a graphic or a font download at
// the start of a job stays far below it, and a file of 1 KiB on every label reaches it at the
// 32,768th. Each file at that bound takes about 30 ms to read and expand; 64 bar codes that each
// include one take about 0.35 s and 51 MB at most.
inline constexpr uint64_t kMaxIncludedBytesPerJob = 2 * kMaxIncludedFileBytes;

// Queues whose spooler records each thread keeps. A record serves only the second after it was
// read, and a thread prints on few queues in a second; with a sample queue's DEVMODE a record
// takes about 5 KB.
inline constexpr size_t kMostRememberedPrintersPerThread = 16;

}  // namespace kestrun
