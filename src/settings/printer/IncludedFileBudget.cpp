#include "settings/printer/IncludedFileBudget.h"

#include "foundation/diagnostics/DamagedData.h"

namespace kestrun {

bool IncludedFileBudget::Take(uint64_t bytes) {
  if (bytes > left_) {
    static_assert(kMaxIncludedBytesPerJob == 32 * 1024 * 1024, "the message names the bound");
    ReportDamagedData("The files that a job includes are larger than 32 MiB together.");
    return false;
  }
  left_ -= bytes;
  return true;
}

}  // namespace kestrun
