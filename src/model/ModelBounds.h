// The bounds on numbers from outside that drive the model layer's work. Sound data stays far below
// each; past one the value counts as damaged, is refused and logged, and the job goes on.
#pragma once

#include <cstdint>

namespace kestrun {

// The "Total" of one store of numbered paper sizes. Configuration tools store a few dozen; a
// thousand are read in a few milliseconds under the queues' mutex.
inline constexpr uint32_t kMaxStoredStockForms = 1000;

}  // namespace kestrun
