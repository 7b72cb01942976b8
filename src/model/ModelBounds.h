// The bounds on numbers from outside that drive the model layer's work, and on what the layer
// keeps for the process. Sound data stays far below the first kind; past one the value counts as
// damaged, is refused and logged, and the job goes on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrun {

// The "Total" of one store of numbered paper sizes. Configuration tools store a few dozen; a
// thousand are read in a few milliseconds under the queues' mutex.
inline constexpr uint32_t kMaxStoredStockForms = 1000;

// The bytes of records, with their keys, that the process keeps for its printers. A sample
// printer's come to about 44 KB, 40 KB of them its font list, so this holds those of some 190
// printers. Past it the block used longest ago goes first, and the next PDEV that needs it builds
// it again.
inline constexpr size_t kMaxModelCacheBytes = 8 * 1024 * 1024;

}  // namespace kestrun
