#pragma once

#include <memory>

#include "foundation/containers/RecentlyUsedMap.h"
#include "settings/printer/PrinterInfo.h"
#include "settings/printer/PrinterSettingsBounds.h"
#include "settings/printer/ThreadLocalSingleton.h"

namespace kestrun {

// One thread's records of the queues that it has asked about last. Instance() is the calling
// thread's cache, and DeleteInstance() deletes it when the thread ends.
class PrinterInfoCache : public ThreadLocalSingleton<PrinterInfoCache> {
 public:
  // The queue's record, read again when it is more than a second old. It lasts until the thread's
  // next look-up, which may let go of it.
  const PrinterInfo& Lookup(const OString& printer_name);

 private:
  RecentlyUsedMap<std::unique_ptr<PrinterInfo>> records_{kMostRememberedPrintersPerThread};
};

}  // namespace kestrun
