// The cache engine's life cycle, and its part in writing a page.
#include "driver/core/base/cache/CacheEngineBase.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "driver/core/base/fields/prtfield_image.h"
#include "driver/core/base/prtdev.h"
#include "foundation/math/Crc32.h"

namespace kestrun {
namespace {

// The ages of records in use, which are also the thresholds down to which aging releases them.
constexpr int32_t kUsedByPage = -1;
constexpr int32_t kUsedByJob = -2;
constexpr int32_t kEveryUse = -3;

// The table's order, for a record of that age.
auto Rank(const CacheRecord& record, int32_t age) {
  return std::tuple(!record.keep, !record.locked, age, record.GetKind(), record.id);
}

}  // namespace

void CacheEngineBase::ApplyModel(const PrinterModel& /*model*/) {
  formats_.Reset();
  graphics_.Reset();
}

void CacheEngineBase::StartJob() {
  page_images_.clear();  // not every job gets to EndJob
  LoadSettings(device_->GetModel().GetPrinterRegistry());
  ReadCachingFlags();
}

void CacheEngineBase::EndPage() {
  const PageMode mode = device_->GetPageMode();
  if (mode != PageMode::Data)
    AgeRecords(device_->GetStream(), mode == PageMode::RecallFormat ? kUsedByPage : kUsedByJob);
  ReadCachingFlags();
  page_flags_ = {};
}

void CacheEngineBase::EndJob() {
  page_images_.clear();
  ForgetUnsentGraphics();
  AgeRecords(device_->GetStream(), kEveryUse);
  SaveSettings(device_->GetModel().GetPrinterRegistry());
}

void CacheEngineBase::TakeStateFrom(CacheEngineBase& other) {
  locations_to_clean_.insert(locations_to_clean_.end(), other.locations_to_clean_.begin(),
                             other.locations_to_clean_.end());
  formats_.TakeRecordsFrom(other.formats_);
  graphics_.TakeRecordsFrom(other.graphics_);
  pending_format_ = std::move(other.pending_format_);
  current_format_ = std::move(other.current_format_);
  page_images_ = std::exchange(other.page_images_, {});
  budget_ = other.budget_;
  caching_location_ = other.caching_location_;
  non_caching_location_ = other.non_caching_location_;
  settings_unread_ = other.settings_unread_;
  page_flags_ = other.page_flags_;
}

void CacheEngineBase::ReadCachingFlags() {
  formats_.SetCaching(device_->IsFormatCachingOn());
  graphics_.SetCaching(device_->IsGraphicCachingOn());
}

bool CacheEngineBase::IsStoringFormat() const {
  return device_->GetPageMode() == PageMode::StoreFormat;
}

void CacheEngineBase::CacheFormat(prtstream& stream) {
  const auto record = std::make_shared<CacheRecord_Format>();
  CaptureFormat(stream, *record);
  if (!FindCachedFormat(*record)) StoreFormat(stream, record);
}

void CacheEngineBase::CaptureFormat(prtstream& stream, CacheRecord_Format& record) {
  stream.BeginCapture();
  try {
    WriteFormatBody(stream);
    AppendBytes(record.body, stream.GetBuffer());
  } catch (...) {
    stream.EndCapture();
    throw;
  }
  record.checksum = Crc32Compute(record.body);
  record.size = stream.GetCapturedSize();
  stream.EndCapture();
}

bool CacheEngineBase::FindCachedFormat(const CacheRecord& wanted) {
  const std::shared_ptr<CacheRecord> record = formats_.FindMatch(wanted);
  if (!record) return false;
  ++record->use;
  UseFormat(record);
  return true;
}

void CacheEngineBase::StoreFormat(prtstream& stream,
                                  const std::shared_ptr<CacheRecord_Format>& record) {
  // The format of a single label is gone again before its room or its id could be missed.
  const bool scratch = page_flags_.single_label && !formats_.IsCaching();
  if (scratch) {
    record->size = 0;
  } else {
    MakeRoomFor(stream, *record);
  }
  AddRecord(record, /*keep=*/IsStoringFormat());
  if (scratch) record->id = CacheRecord::kNoId;
  UseFormat(record);
  WriteDownload(stream, *record);
}

void CacheEngineBase::UseFormat(const std::shared_ptr<CacheRecord>& record) {
  record->age = IsStoringFormat() ? kUsedByJob : kUsedByPage;
  current_format_ = record;
  if (IsStoringFormat()) pending_format_ = record;
}

void CacheEngineBase::RecallCurrentFormat(prtstream& stream) {
  if (pending_format_) {
    RecallPendingFormat(stream);
  } else if (current_format_) {
    RecallRecord(stream, *current_format_);
  }
}

void CacheEngineBase::CacheGraphic(prtstream& stream, prtfield_image& image,
                                   int32_t page_image_id) {
  const bool for_job = page_image_id == 0 ? IsStoringFormat() : page_image_id > 0;
  const int32_t age = for_job ? kUsedByJob : kUsedByPage;
  const bool keep = IsStoringFormat() || page_image_id != 0;
  const std::shared_ptr<CacheRecord> record = graphics_.CreateNode();
  record->SetFromImage(image);

  if (const std::shared_ptr<CacheRecord> stored = FindCachedGraphic(*record)) {
    stored->age = std::min(stored->age, age);
    stored->keep = keep;
    image.SetCache(*this, stored, /*stored=*/true);
    return;
  }
  MakeRoomFor(stream, *record);
  AddRecord(record, keep);
  record->age = age;
  image.SetCache(*this, record, /*stored=*/false);
}

std::shared_ptr<CacheRecord> CacheEngineBase::FindCachedGraphic(const CacheRecord& wanted) {
  std::shared_ptr<CacheRecord> record = graphics_.FindMatch(wanted);
  if (record) ++record->use;
  return record;
}

void CacheEngineBase::AddRecord(const std::shared_ptr<CacheRecord>& record, bool keep) {
  prtcache& list = GetList(*record);
  list.AddRecord(record, list.IsCaching() ? caching_location_ : non_caching_location_);
  record->use = list.IsCaching() ? 1 : CacheRecord::kTemporary;
  record->keep = list.IsCaching() && keep;
}

void CacheEngineBase::AddPageImage(std::unique_ptr<prtcachegfx> image) {
  page_images_.push_back(std::move(image));
}

prtcachegfx* CacheEngineBase::FindPageImage(uint32_t id) const {
  for (const auto& image : page_images_) {
    if (image->GetId() == id) return image.get();
  }
  return nullptr;
}

CacheEngineBase::Table CacheEngineBase::RebuildTable() const {
  Table table(formats_.GetRecords().begin(), formats_.GetRecords().end());
  table.insert(table.end(), graphics_.GetRecords().begin(), graphics_.GetRecords().end());
  return table;
}

CacheEngineBase::Table CacheEngineBase::SortTable(Table table) {
  std::stable_sort(table.begin(), table.end(), [](const auto& left, const auto& right) {
    return Rank(*left, left->age) < Rank(*right, right->age);
  });
  return table;
}

// Evicting a record leaves the others in their order, so one sorted table serves every eviction:
// each takes the idle record nearest its end that has not yet gone.
void CacheEngineBase::MakeRoomFor(prtstream& stream, const CacheRecord& newcomer) {
  Table table = SortTable(RebuildTable());
  const ImageFields images = FindImageFields();
  Table evicted;
  // What a search passes over cannot be evicted by the next search of its kind either.
  auto next_of_kind = table.rbegin();
  auto next_of_any = table.rbegin();
  const auto evict = [&](std::optional<CacheKind> kind) -> const CacheRecord* {
    auto& candidate = kind ? next_of_kind : next_of_any;
    for (; candidate != table.rend(); ++candidate) {
      const std::shared_ptr<CacheRecord>& record = *candidate;
      if (!record || record->locked || record->age < 0 || (kind && record->GetKind() != *kind))
        continue;
      evicted.push_back(std::exchange(*candidate, nullptr));
      return evicted.back().get();
    }
    return nullptr;
  };

  prtcache& list = GetList(newcomer);
  if (list.FindFreeId() == CacheRecord::kNoId) {
    // All ids are taken, so the only one that an eviction can free is that of its record, and only
    // when nothing else holds it. A record that a field still prints keeps its id reserved.
    std::unordered_map<int32_t, size_t> holders = list.CountIdHolders();
    while (const CacheRecord* victim = evict(newcomer.GetKind())) {
      if (images.contains(victim)) continue;
      if (--holders[victim->id] == 0 && list.IsInIdRange(victim->id)) break;
    }
  }
  uint64_t used = GetUsedSize();
  for (const auto& record : evicted) used -= record->size;
  while (used + newcomer.size > budget_) {
    const CacheRecord* victim = evict(std::nullopt);
    if (!victim) break;
    used -= victim->size;
  }
  DeleteRecords(stream, evicted);
  if (!evicted.empty()) CleanLocations(stream);
}

// Each record ages by itself, so only those that go need the table's order, which is that of the
// ages that they had before.
void CacheEngineBase::AgeRecords(prtstream& stream, int32_t threshold) {
  const ImageFields images = threshold != kEveryUse ? FindImageFields() : ImageFields();
  std::vector<std::pair<int32_t, std::shared_ptr<CacheRecord>>> idle;  // with the age before
  for (const std::shared_ptr<CacheRecord>& record : RebuildTable()) {
    if (record->age < threshold) continue;
    // The front of a card is still unwritten when its back is prepared.
    if (images.contains(record.get())) continue;
    const int32_t age = record->age;
    record->age = std::max(record->age, 0) + 1;
    if (record->use != CacheRecord::kTemporary || record->locked) continue;
    idle.emplace_back(age, record);
  }
  std::stable_sort(idle.begin(), idle.end(), [](const auto& left, const auto& right) {
    return Rank(*left.second, left.first) < Rank(*right.second, right.first);
  });
  Table deleted;
  for (auto& [age, record] : idle) deleted.push_back(std::move(record));
  DeleteRecords(stream, deleted);
  if (!deleted.empty()) CleanLocations(stream);
}

CacheEngineBase::ImageFields CacheEngineBase::FindImageFields() const {
  ImageFields images;
  for (const CardSide side : {CardSide::Front, CardSide::Back}) {
    for (const auto& field : device_->GetFieldList(side).GetFields()) {
      if (!field->IsImage()) continue;
      auto& image = static_cast<prtfield_image&>(*field);
      if (image.GetCacheRecord()) images[image.GetCacheRecord().get()].push_back(&image);
    }
  }
  return images;
}

}  // namespace kestrun
