#pragma once

#include <map>

#include "settings/printer/PrinterInfo.h"
#include "settings/printer/ThreadLocalSingleton.h"

namespace kestrun {

// One thread's records of the queues that it has asked about. Instance() is the calling thread's
// cache, and DeleteInstance() deletes it when the thread ends.
class PrinterInfoCache : public ThreadLocalSingleton<PrinterInfoCache> {
 public:
  // The queue's record, read again when it is more than a second old.
  const PrinterInfo& Lookup(const OString& printer_name);

 private:
  std::map<OString, PrinterInfo, OStringLess> records_;
};

}  // namespace kestrun
