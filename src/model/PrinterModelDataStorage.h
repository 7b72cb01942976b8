#pragma once

#include <optional>

#include "foundation/containers/Bytes.h"
#include "foundation/containers/RecentlyUsedMap.h"
#include "foundation/resources/DataText.h"
#include "foundation/system/OCriticalSection.h"
#include "model/ModelBounds.h"

namespace kestrun {

// The process-wide cache of what is derived from the model database and the printers' settings:
// blocks of bytes by name, which callers copy in and out. Every operation takes the lock itself;
// hold a Lock to make a look-up, a build and a store one step. Without an instance the cache is
// empty and keeps nothing. It holds at most kMaxModelCacheBytes, so a block may be gone at any
// look-up: the one used longest ago goes first.
class PrinterModelDataStorage {
 public:
  // Holds the cache's lock for its lifetime. A thread that needs the printers' registry mutex too
  // takes that first.
  class Lock {
   public:
    Lock();
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    PrinterModelDataStorage* storage_;
  };

  // Neither may run while another thread uses the cache. Each does nothing when called again.
  static void CreateInstance();
  static void DestroyInstance();

  // Fills `buffer` from the block, as far as both reach. False when the key is absent.
  static bool Get(const DataText& key, ByteSpan buffer);
  // A copy of the whole block.
  static std::optional<Bytes> Get(const DataText& key);
  // 0 when the key is absent.
  static size_t GetSize(const DataText& key);
  static void Set(const DataText& key, ByteView block);
  // Stores nothing for a size of 0.
  static void SetZeroed(const DataText& key, size_t size);

  // A text is a block of UTF-16 with its NUL. There is none under the empty key.
  static std::optional<OString> GetString(const DataText& key);
  static void SetString(const DataText& key, const OString& text);

  static void ClearAll();
  // Empties the cache, for all printers, when `stamp` is not the one it was last given.
  static void SetVersion(uint32_t stamp);
  // Whether the cache holds what was built under `stamp`. What a printer built from settings read
  // under another stamp is neither taken from it nor stored in it: hold a Lock from this question
  // to the store, so that a newer stamp cannot empty the cache between them.
  static bool HoldsVersion(uint32_t stamp);

 private:
  // The caller holds the lock.
  static const Bytes* Find(const DataText& key);

  OCriticalSection section_;
  RecentlyUsedMap<Bytes> blocks_{kMaxModelCacheBytes};
  uint32_t version_ = 0;
};

}  // namespace kestrun
