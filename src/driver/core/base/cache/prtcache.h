#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "driver/core/base/cache/CacheRecord.h"
#include "foundation/text/OString.h"

namespace kestrun {

class ORegistry;

// The stored objects of one kind, and the ids that they may have.
class prtcache {
 public:
  virtual ~prtcache() = default;

  virtual std::shared_ptr<CacheRecord> CreateNode() const = 0;
  // With the id range and the caching flag, in place of this list's own.
  void TakeRecordsFrom(prtcache& other);
  // Caching off and the default id range; the records stay.
  void Reset();
  // The caller holds the registry's mutex.
  void Load(const ORegistry& registry);
  void SaveIdRange(const ORegistry& registry) const;
  void SaveRecords(const ORegistry& registry) const;
  // Makes the next Load find no records. It writes one value, and so needs no mutex.
  void DiscardSavedRecords(const ORegistry& registry) const;

  bool IsCaching() const { return caching_; }
  void SetCaching(bool on) { caching_ = on; }
  uint32_t GetIdMin() const { return id_min_; }
  uint32_t GetIdMax() const { return id_max_; }
  void SetIdRange(uint32_t minimum, uint32_t maximum);

  std::span<const std::shared_ptr<CacheRecord>> GetRecords() const { return records_; }
  // Null while caching is off.
  std::shared_ptr<CacheRecord> FindMatch(const CacheRecord& wanted) const;
  // CacheRecord::kNoId when all are taken.
  int32_t FindFreeId() const;
  // Gives the record an id and the location. It joins the list only if an id was free.
  void AddRecord(const std::shared_ptr<CacheRecord>& record, uint32_t location);
  // Keeps the others in their order.
  void RemoveRecords(const std::unordered_set<const CacheRecord*>& removed);
  // Keep the ids of removed records taken for as long as the records live.
  void ReserveIds(std::span<const std::shared_ptr<CacheRecord>> records);
  // How many records, in the list or reserved, have each id.
  std::unordered_map<int32_t, size_t> CountIdHolders() const;
  bool IsInIdRange(int32_t id) const {
    return id >= static_cast<int64_t>(id_min_) && id <= static_cast<int64_t>(id_max_);
  }
  uint64_t GetTotalSize() const;

 protected:
  // Where the settings keep a list's values, under the name that they call the list by.
  struct Paths {
    explicit Paths(std::string_view name);
    OString id_min;
    OString id_max;
    OString count;
    OString data;
  };

 private:
  static constexpr uint32_t kDefaultIdMax = 99;

  // Built once for each kind of list, since every PDEV reads and writes them.
  virtual const Paths& GetPaths() const = 0;

  std::vector<std::shared_ptr<CacheRecord>> records_;
  std::vector<std::weak_ptr<CacheRecord>> removed_;
  uint32_t id_min_ = 0;
  uint32_t id_max_ = kDefaultIdMax;
  bool caching_ = false;
};

class prtcache_format final : public prtcache {
 public:
  std::shared_ptr<CacheRecord> CreateNode() const override {
    return std::make_shared<CacheRecord_Format>();
  }

 private:
  const Paths& GetPaths() const override {
    static const Paths paths("Format Cache");
    return paths;
  }
};

class prtcache_graphic final : public prtcache {
 public:
  std::shared_ptr<CacheRecord> CreateNode() const override {
    return std::make_shared<CacheRecord_Graphic>();
  }

 private:
  const Paths& GetPaths() const override {
    static const Paths paths("Graphic Cache");
    return paths;
  }
};

}  // namespace kestrun
