// The bounds that the language-independent device sets on numbers from outside: escape records,
// the same records carried in document text, the DEVMODE and the printer's saved settings. Past a
// bound the value or request is refused as damaged, which is logged once, and the job goes on
// without it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrun {

// One timing test record: more runs than these would not change the mean that it answers.
inline constexpr uint32_t kMostTimingTestRuns = 1000;
inline constexpr uint32_t kMostTimingTestMilliseconds = 10000;
// All the timing tests of one document: three records cut at the time above, which is more than a
// tool measuring each kind of test once needs; the cost is half a minute of one application's job.
inline constexpr uint32_t kMostTimingTestMillisecondsPerJob = 30000;

// Saved records of one cache list. Each record holds an id of its own, and ids have 16 bits, so
// sound settings hold at most this many; they take 1.3 MB, and load, age and save in well under a
// second.
inline constexpr size_t kMostCacheRecords = size_t{UINT16_MAX} + 1;

// A stored serial number's file holds one number as text; the rest of a longer file is not read.
inline constexpr size_t kMostSerialNumberFileBytes = 1024;

// The DEVMODE's resolution sizes the page bitmaps, which grow with its square. Label printers
// print at 600 dots per inch at the finest; a four by six inch page at this many takes 17 MB in
// four bits. This bounds each axis alone: what the bitmaps of a long page may take is bounded by
// the printer's largest label, with the GDI layer's bounds.
inline constexpr int16_t kMostDevmodeDotsPerInch = 1200;

}  // namespace kestrun
