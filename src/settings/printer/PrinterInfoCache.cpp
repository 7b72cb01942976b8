#include "settings/printer/PrinterInfoCache.h"

#include <memory>

namespace kestrun {

const PrinterInfo& PrinterInfoCache::Lookup(const OString& printer_name) {
  const std::unique_ptr<PrinterInfo>* cached = records_.Find(printer_name);
  if (cached && !(*cached)->IsStale()) return **cached;

  // Refreshed aside, so that running out of memory leaves no half-read record behind.
  PrinterInfo record;
  if (cached) {
    record = **cached;
  } else {
    record.queue_.printer_name = printer_name;
  }
  record.Refresh();
  return *records_.SetAt(printer_name, std::make_unique<PrinterInfo>(std::move(record)));
}

}  // namespace kestrun
