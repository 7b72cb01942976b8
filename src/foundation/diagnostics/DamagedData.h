#pragma once

#include "foundation/diagnostics/OEventLog.h"
#include "foundation/text/OString.h"

namespace kestrun {

// Data from outside the driver (a registry value, an archive, a DEVMODE, an escape record, document
// text) that passes a bound which sound data never reaches is refused as damaged, and the rest of
// the job goes on without it. The refusal is logged as an error in the log of the entry point that
// the thread is in, once per log and text, so that a damaged value read on every page is reported
// once.
//
// `what` is a fixed text that names the value and the bound, never the value's content.
void ReportDamagedData(const OString& what);

// Makes `log` the one that this thread reports to while the scope lives; a null log drops the
// reports. Entry guards open one when they are given a log, and tests of lower layers open their
// own.
class DamagedDataLogScope {
 public:
  explicit DamagedDataLogScope(OEventLog* log);
  DamagedDataLogScope(const DamagedDataLogScope&) = delete;
  DamagedDataLogScope& operator=(const DamagedDataLogScope&) = delete;
  ~DamagedDataLogScope();

  // The log that this thread now reports to, or null.
  static OEventLog* Current();

 private:
  OEventLog* const previous_;
};

}  // namespace kestrun
