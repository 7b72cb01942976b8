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
  // A hook that fills in defaults runs after all those that only clear.
  enum class Purpose { Clear, Fill };

  explicit ResetHook(void (*reset)(), Purpose purpose = Purpose::Clear);
};

}  // namespace standin
