#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "driver/core/base/cache/CacheRecord.h"

namespace kestrun {

// The stored objects of one kind, and the ids that they may have.
class prtcache {
 public:
  virtual ~prtcache() = default;

  virtual std::shared_ptr<CacheRecord> CreateNode() const = 0;
  // With the id range and the caching flag, in place of this list's own.
  void TakeRecordsFrom(prtcache& other);

  bool IsCaching() const { return caching_; }
  void SetCaching(bool on) { caching_ = on; }
  uint32_t GetIdMin() const { return id_min_; }
  uint32_t GetIdMax() const { return id_max_; }
  void SetIdRange(uint32_t minimum, uint32_t maximum);

  std::span<const std::shared_ptr<CacheRecord>> GetRecords() const { return records_; }
  // CacheRecord::kNoId when all are taken.
  int32_t FindFreeId() const;
  // Gives the record an id and the location. It joins the list only if an id was free.
  void AddRecord(const std::shared_ptr<CacheRecord>& record, uint32_t location);
  uint32_t GetTotalSize() const;

 private:
  std::vector<std::shared_ptr<CacheRecord>> records_;
  uint32_t id_min_ = 0;
  uint32_t id_max_ = 99;
  bool caching_ = false;
};

class prtcache_format final : public prtcache {
 public:
  std::shared_ptr<CacheRecord> CreateNode() const override {
    return std::make_shared<CacheRecord_Format>();
  }
};

class prtcache_graphic final : public prtcache {
 public:
  std::shared_ptr<CacheRecord> CreateNode() const override {
    return std::make_shared<CacheRecord_Graphic>();
  }
};

}  // namespace kestrun
