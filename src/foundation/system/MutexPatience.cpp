#include "foundation/system/MutexPatience.h"

#include "foundation/diagnostics/DamagedData.h"

namespace kestrun {

void MutexPatience::RunOut() {
  const bool first = !run_out_.exchange(true, std::memory_order_relaxed);
  if (first && !time_out_report_.IsEmpty()) ReportDamagedData(time_out_report_);
}

}  // namespace kestrun
