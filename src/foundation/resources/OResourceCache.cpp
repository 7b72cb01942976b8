/*
 * Keeps one OResourceFile for each archive list in the process. GetResourceFile looks the list's
 * text up under the lock, and on a miss splits it, drops the paths that do not exist and stores a
 * new object through Add.
 */
#include "foundation/resources/OResourceCache.h"

#include "foundation/system/OFile.h"

namespace kestrun {
namespace {

// Changed only while the driver is being enabled or disabled, when no printer is using it.
constinit std::unique_ptr<OResourceCache> process_cache;

}  // namespace

OResourceCache* OResourceCache::Instance() { return process_cache.get(); }

OResourceFile& OResourceCache::GetResourceFile(const OString& archive_list) {
  const OAutoLock lock(lock_);
  if (const auto* file = files_.Find(archive_list)) return **file;

  OStringArray archives;
  for (const OString& path : OStringArray::Split(archive_list, ";")) {
    if (OFile::Exists(path)) archives.Add(path);
  }
  return Add(archive_list, std::make_unique<OResourceFile>(std::move(archives)));
}

OResourceFile& OResourceCache::Add(const OString& archive_list,
                                   std::unique_ptr<OResourceFile> file) {
  // GetResourceFile already holds the lock when it calls this, so the lock has to let the same
  // thread in twice.
  const OAutoLock lock(lock_);
  return *files_.SetAt(archive_list, std::move(file));
}

void CreateResourceCache() {
  if (!process_cache) process_cache = std::make_unique<OResourceCache>();
}

void DestroyResourceCache() { process_cache.reset(); }

}  // namespace kestrun
