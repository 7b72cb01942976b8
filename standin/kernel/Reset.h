// Putting the stand-in back to how it started.
#pragma once

namespace standin {

// Empties the registry, the disk, the logs and the spooler, puts every control back to its default
// and counts from zero. No other thread may be using the stand-in meanwhile.
void Reset();

// Adds to what Reset() does. A part of the stand-in keeps one at namespace scope:
//   const ResetHook reset_hook([] { Queues().clear(); });
// The hooks run in no particular order, and before the counts are cleared.
class ResetHook {
 public:
  explicit ResetHook(void (*reset)());
};

}  // namespace standin
