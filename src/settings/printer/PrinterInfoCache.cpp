#include "settings/printer/PrinterInfoCache.h"

namespace kestrun {

const PrinterInfo& PrinterInfoCache::Lookup(const OString& printer_name) {
  const auto cached = records_.find(printer_name);
  if (cached != records_.end() && !cached->second.IsStale()) return cached->second;

  // Refreshed aside, so that running out of memory leaves no half-read record behind.
  PrinterInfo record;
  if (cached != records_.end()) {
    record = cached->second;
  } else {
    record.queue_.printer_name = printer_name;
  }
  record.Refresh();
  return records_.insert_or_assign(printer_name, std::move(record)).first->second;
}

}  // namespace kestrun
