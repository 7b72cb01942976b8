#include "settings/printer/IncludedFileBudget.h"

#include "foundation/diagnostics/BoundText.h"
#include "foundation/diagnostics/DamagedData.h"

namespace kestrun {

bool IncludedFileBudget::Take(uint64_t bytes) {
  if (bytes > left_) {
    ReportDamagedData("The files that a job includes are larger than " +
                      DescribeByteCount(kMaxIncludedBytesPerJob) + " together.");
    return false;
  }
  left_ -= bytes;
  return true;
}

}  // namespace kestrun
