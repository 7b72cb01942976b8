/*
 * Keeps the list of objects of one kind that the driver counts as stored, hands out their ids and
 * carries the list between jobs in the registry. A record holds its id while it is in the list,
 * and after its removal for as long as another owner keeps it alive, provided that ReserveIds was
 * told of it. Loading takes no more records than both the saved count and the data allow. Saving
 * writes the data first and the count after it, and a count of zero makes the next load find
 * nothing.
 */
#include "driver/core/base/cache/prtcache.h"

#include <algorithm>
#include <string>
#include <utility>

#include "driver/core/base/DeviceBounds.h"
#include "foundation/containers/ByteReader.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/system/ORegistry.h"

namespace kestrun {

void prtcache::TakeRecordsFrom(prtcache& other) {
  // The other list is left without records or reservations but keeps its own id range and caching
  // flag.
  records_ = std::exchange(other.records_, {});
  removed_ = std::exchange(other.removed_, {});
  id_min_ = other.id_min_;
  id_max_ = other.id_max_;
  caching_ = other.caching_;
}

void prtcache::Reset() {
  SetIdRange(0, kDefaultIdMax);
  caching_ = false;
}

// The settings keep an id in 16 bits.
void prtcache::SetIdRange(uint32_t minimum, uint32_t maximum) {
  id_min_ = std::min<uint32_t>(minimum, UINT16_MAX);
  id_max_ = std::min<uint32_t>(maximum, UINT16_MAX);
}

std::shared_ptr<CacheRecord> prtcache::FindMatch(const CacheRecord& wanted) const {
  if (!caching_) return nullptr;
  for (const auto& record : records_) {
    // Checksum and size decide; the contents themselves are not compared.
    if (record->Matches(wanted)) return record;
  }
  return nullptr;
}

int32_t prtcache::FindFreeId() const {
  std::vector<int32_t> taken;
  for (const auto& record : records_) taken.push_back(record->id);
  for (const auto& removed : removed_) {
    if (const auto record = removed.lock()) taken.push_back(record->id);
  }
  std::sort(taken.begin(), taken.end());
  // The candidate climbs through the sorted ids and stays at the first gap: from 0, taken ids 0,
  // 1, 1 and 3 leave 2. The second 1 no longer equals the candidate, so duplicates do no harm, and
  // neither do ids below the minimum.
  auto free_id = static_cast<int32_t>(id_min_);
  for (const int32_t id : taken) {
    if (id == free_id) ++free_id;
  }
  return free_id <= static_cast<int32_t>(id_max_) ? free_id : CacheRecord::kNoId;
}

void prtcache::AddRecord(const std::shared_ptr<CacheRecord>& record, uint32_t location) {
  record->id = FindFreeId();
  record->location = location;
  if (record->id != CacheRecord::kNoId) records_.push_back(record);
}

void prtcache::RemoveRecords(const std::unordered_set<const CacheRecord*>& removed) {
  std::erase_if(records_, [&](const auto& record) { return removed.contains(record.get()); });
}

void prtcache::ReserveIds(std::span<const std::shared_ptr<CacheRecord>> records) {
  if (records.empty()) return;
  // Pruned here so that reservations of records that are gone do not pile up.
  std::erase_if(removed_, [](const auto& removed) { return removed.expired(); });
  removed_.insert(removed_.end(), records.begin(), records.end());
}

std::unordered_map<int32_t, size_t> prtcache::CountIdHolders() const {
  std::unordered_map<int32_t, size_t> holders;
  for (const auto& record : records_) ++holders[record->id];
  for (const auto& removed : removed_) {
    if (const auto record = removed.lock()) ++holders[record->id];
  }
  return holders;
}

uint64_t prtcache::GetTotalSize() const {
  uint64_t total = 0;
  for (const auto& record : records_) total += record->size;
  return total;
}

void prtcache::Load(const ORegistry& registry) {
  SetIdRange(registry.GetDword(GetPaths().id_min, id_min_),
             registry.GetDword(GetPaths().id_max, id_max_));
  // Emptied before anything can fail, so each early return below leaves an empty list.
  records_.clear();
  const uint32_t count = registry.GetDword(GetPaths().count, 0);
  // The data is not even read when the count is 0, so DiscardSavedRecords can leave old data in
  // place.
  const auto data = count != 0 ? registry.QueryTypedValue(GetPaths().data) : std::nullopt;
  if (!data) return;

  // Only whole entries count, and no more than the count says.
  const size_t stored_count =
      std::min<size_t>(count, data->data.size() / sizeof(CacheRecordStorage));
  if (stored_count > kMostCacheRecords) {
    ReportDamagedData("The saved cache holds more records than a list can have ids.");
    return;
  }
  ByteReader reader(data->data);
  records_.reserve(stored_count);
  // With a count of 5 and 50 bytes of data, `stored_count` is the smaller of 5 and 50 / 20 = 2,
  // and the last 10 bytes are ignored.
  while (records_.size() < stored_count) {
    const std::optional<CacheRecordStorage> stored = reader.Read<CacheRecordStorage>();
    if (!stored) break;
    records_.emplace_back(CreateNode())->Load(*stored);
  }
}

void prtcache::SaveIdRange(const ORegistry& registry) const {
  registry.SetDword(GetPaths().id_min, id_min_);
  registry.SetDword(GetPaths().id_max, id_max_);
}

void prtcache::SaveRecords(const ORegistry& registry) const {
  Bytes data;
  for (const auto& record : records_) AppendBytes(data, BytesOf(record->ToStorage()));
  // A count must never stand with the data of an earlier job.
  if (data.empty() || registry.SetBinary(GetPaths().data, data) < 0)
    return DiscardSavedRecords(registry);
  registry.SetDword(GetPaths().count, static_cast<uint32_t>(records_.size()));
}

void prtcache::DiscardSavedRecords(const ORegistry& registry) const {
  registry.SetDword(GetPaths().count, 0);
}

namespace {

// "Settings", "Format Cache" and "ID Min" give "Settings:Format Cache:: ID Min". These paths name
// saved values, so a change here loses sight of what earlier jobs stored.
OString ListPath(std::string_view root, std::string_view name, std::string_view value) {
  return OString(std::string(root).append(":").append(name).append(":: ").append(value));
}

}  // namespace

prtcache::Paths::Paths(std::string_view name)
    : id_min(ListPath("Settings", name, "ID Min")),
      id_max(ListPath("Settings", name, "ID Max")),
      count(ListPath("Cache", name, "Count")),
      data(ListPath("Cache", name, "Data")) {}

}  // namespace kestrun
