#pragma once

#include <memory>

#include "foundation/containers/OStringMap.h"
#include "foundation/resources/OResourceFile.h"

namespace kestrun {

// The archives that the process has opened, so that all its printers share what was read.
class OResourceCache {
 public:
  // The process-wide cache; null outside CreateResourceCache and DestroyResourceCache.
  static OResourceCache* Instance();

  // The archives of a list of paths separated by ";", missing ones left out. The same text always
  // gives the same object, which lasts as long as the cache.
  OResourceFile& GetResourceFile(const OString& archive_list);
  // Whoever holds the object that was stored under this list must be done with it.
  OResourceFile& Add(const OString& archive_list, std::unique_ptr<OResourceFile> file);

 private:
  OCriticalSection lock_;
  OStringMap<std::unique_ptr<OResourceFile>> files_;
};

// Each does nothing when it has been done already.
void CreateResourceCache();
void DestroyResourceCache();

}  // namespace kestrun
