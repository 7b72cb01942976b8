#include "foundation/diagnostics/DamagedData.h"

namespace kestrun {
namespace {

thread_local OEventLog* current_log = nullptr;

}  // namespace

void ReportDamagedData(const OString& what) {
  if (current_log != nullptr) current_log->WriteErrorOnce(what);
}

DamagedDataLogScope::DamagedDataLogScope(OEventLog* log) : previous_(current_log) {
  current_log = log;
}

DamagedDataLogScope::~DamagedDataLogScope() { current_log = previous_; }

OEventLog* DamagedDataLogScope::Current() { return current_log; }

}  // namespace kestrun
