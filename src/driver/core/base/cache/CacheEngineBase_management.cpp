// The cache engine's settings, and what applications can ask of it.
#include <algorithm>
#include <unordered_set>

#include "driver/core/base/cache/CacheEngineBase.h"
#include "driver/core/base/fields/prtfield_image.h"
#include "driver/core/base/prtdev.h"
#include "foundation/system/Calendar.h"

namespace kestrun {
namespace {

// The table of records as applications receive it: this header, and then the entries.
struct RecordTableHeader {
  uint16_t size;
  uint16_t total_size;
  uint16_t count;
  uint16_t entry_size;
  uint32_t budget;
  uint32_t used;
};
// The table goes to applications as raw bytes, so the layout has to hold: four 16-bit fields and
// two 32-bit ones make 8 + 8 = 16 bytes without padding.
static_assert(sizeof(RecordTableHeader) == 16);

struct RecordTableEntry {
  uint32_t key;
  CacheKind kind;
  uint16_t locked;
  int32_t id;
  uint32_t location;
  uint32_t size;
  uint16_t age;
  uint16_t use;
  char name[32];
};
static_assert(sizeof(RecordTableEntry) == 56 && offsetof(RecordTableEntry, name) == 24);

RecordTableEntry MakeEntry(const CacheRecord& record, std::string_view name) {
  RecordTableEntry entry = {.key = record.GetKey(),
                            .kind = record.GetKind(),
                            .locked = record.locked,
                            .id = record.id,
                            .location = record.location,
                            .size = record.size,
                            .age = static_cast<uint16_t>(record.age),
                            .use = static_cast<uint16_t>(record.use),
                            .name = {}};
  // At most 31 characters are copied into a zeroed array, so a longer name is cut and a
  // terminating zero remains.
  name.copy(entry.name, sizeof entry.name - 1);
  return entry;
}

// On-demand requests look only at `force`; the others compare whole days, so for a weekly request
// 6 are too few and 7 are enough. A date before the last flush gives a negative count, which makes
// no dated mode due, and an unknown mode never flushes.
bool IsFlushDue(const CacheFlushRequest& request, int64_t days_since_last) {
  constexpr int64_t kDaysInWeek = 7;
  switch (request.mode) {
    case CacheFlushRequest::Mode::OnDemand: return request.force != 0;
    case CacheFlushRequest::Mode::Daily: return days_since_last >= 1;
    case CacheFlushRequest::Mode::Weekly: return days_since_last >= kDaysInWeek;
    case CacheFlushRequest::Mode::Monthly:
      return days_since_last >= DaysInPreviousMonth(request.month, request.year);
  }
  return false;
}

}  // namespace

void CacheEngineBase::LoadSettings(const PrinterRegistry& registry) {
  // Without the lock nothing counts as stored, as another job may have changed what is.
  ForgetAll();
  // Load reads no caching flag, so caching stays off after this call, with or without the lock,
  // until something turns it on.
  formats_.SetCaching(false);
  graphics_.SetCaching(false);
  const OAutoLock lock(registry.GetMutex());
  // Remembered for SaveSettings, which must then leave the saved settings as they are.
  settings_unread_ = !lock.IsLocked();
  if (settings_unread_) return;
  budget_ = registry.GetDword("Settings:Cache Size"_text, budget_);
  caching_location_ = registry.GetDword("Settings:Caching Location"_text, caching_location_);
  non_caching_location_ =
      registry.GetDword("Settings:Non-Caching Location"_text, non_caching_location_);
  formats_.Load(registry);
  graphics_.Load(registry);
}

void CacheEngineBase::SaveSettings(const PrinterRegistry& registry) const {
  const OAutoLock lock(registry.GetMutex());
  if (!lock.IsLocked()) {
    // The saved records may name objects that this job has replaced with others.
    formats_.DiscardSavedRecords(registry);
    graphics_.DiscardSavedRecords(registry);
    return;
  }
  formats_.SaveRecords(registry);
  graphics_.SaveRecords(registry);
  // The members then hold values that did not come from the registry, and writing them would
  // replace the printer's saved settings. The records above are saved regardless.
  if (settings_unread_) return;
  registry.SetDword("Settings:Cache Size"_text, budget_);
  registry.SetDword("Settings:Caching Location"_text, caching_location_);
  registry.SetDword("Settings:Non-Caching Location"_text, non_caching_location_);
  formats_.SaveIdRange(registry);
  graphics_.SaveIdRange(registry);
}

CacheSettings CacheEngineBase::GetSettings() const {
  return {.budget = budget_,
          .format_id_min = formats_.GetIdMin(),
          .format_id_max = formats_.GetIdMax(),
          .graphic_id_min = graphics_.GetIdMin(),
          .graphic_id_max = graphics_.GetIdMax(),
          .caching_location = caching_location_,
          .non_caching_location = non_caching_location_};
}

void CacheEngineBase::SetSettings(const CacheSettings& settings) {
  // Values given here are meant to be saved, so an earlier failed read no longer keeps
  // SaveSettings from writing them.
  settings_unread_ = false;
  budget_ = settings.budget;
  formats_.SetIdRange(settings.format_id_min, settings.format_id_max);
  graphics_.SetIdRange(settings.graphic_id_min, settings.graphic_id_max);
  caching_location_ = settings.caching_location;
  non_caching_location_ = settings.non_caching_location;
}

Bytes CacheEngineBase::GetRecordTable() const {
  const Table table = RebuildTable();
  const size_t size = sizeof(RecordTableHeader) + table.size() * sizeof(RecordTableEntry);
  Bytes block(sizeof(RecordTableHeader));
  StoreBytes(block, 0,
             BytesOf(RecordTableHeader{.size = sizeof(RecordTableHeader),
                                       .total_size = static_cast<uint16_t>(size),
                                       .count = static_cast<uint16_t>(table.size()),
                                       .entry_size = sizeof(RecordTableEntry),
                                       .budget = budget_,
                                       .used = static_cast<uint32_t>(GetUsedSize())}));
  for (const auto& record : table)
    AppendBytes(block, BytesOf(MakeEntry(*record, GetRecordName(*record))));
  return block;
}

// The key is computed afresh from kind, id and location, so one that an application kept no longer
// finds its record once that has been given another id or location. Null means that no record has
// the key.
std::shared_ptr<CacheRecord> CacheEngineBase::FindRecordByKey(uint32_t key) const {
  for (const auto& record : RebuildTable()) {
    if (record->GetKey() == key) return record;
  }
  return nullptr;
}

prtcache& CacheEngineBase::GetList(const CacheRecord& record) {
  if (record.IsFormat()) return formats_;
  return graphics_;
}

std::string CacheEngineBase::GetRecordName(const CacheRecord& record) const {
  return record.IsFormat() ? device_->GetFormatNameText(GetFormatName(record))
                           : GetGraphicName(record);
}

void CacheEngineBase::RecallRecord(prtstream& stream, const CacheRecord& record) {
  record.IsFormat() ? RecallFormat(stream, record) : RecallGraphic(stream, record);
}

void CacheEngineBase::PrintRecord(prtstream& stream, const CacheRecord& record) {
  record.IsFormat() ? PrintFormat(stream, record) : PrintGraphic(stream, record);
}

void CacheEngineBase::WriteDownload(prtstream& stream, const CacheRecord& record) {
  record.IsFormat() ? DownloadFormat(stream, static_cast<const CacheRecord_Format&>(record))
                    : DownloadGraphic(stream, record);
}

void CacheEngineBase::WriteDelete(prtstream& stream, const CacheRecord& record) {
  record.IsFormat() ? DeleteFormat(stream, record) : DeleteGraphic(stream, record);
}

void CacheEngineBase::DeleteRecord(prtstream& stream, const std::shared_ptr<CacheRecord>& record,
                                   bool clean_now) {
  DeleteRecords(stream, {record});
  // Without `clean_now` the location stays queued, so that several deletions can share one later
  // CleanLocations.
  if (clean_now) CleanLocations(stream);
}

void CacheEngineBase::DeleteRecords(prtstream& stream, const Table& records) {
  // Saved records may name any number of modules.
  std::unordered_set<uint32_t> to_clean(locations_to_clean_.begin(), locations_to_clean_.end());
  for (const auto& record : records) {
    WriteDelete(stream, *record);
    // The set mirrors the queue for quick lookups, while the vector keeps the order in which
    // locations were first met. With A already queued and records in A, B and B, one B is added.
    if (to_clean.insert(record->location).second) locations_to_clean_.push_back(record->location);
  }
  Forget(records);
}

// Reaches objects that the driver has no record of by writing a delete for each id in the range,
// 100 of them for 0 to 99. A single scratch record carries the ids and never joins the list. A
// minimum above the maximum writes nothing.
void CacheEngineBase::DeleteEveryId(prtstream& stream, const prtcache& list) {
  const std::shared_ptr<CacheRecord> record = list.CreateNode();
  record->location = caching_location_;
  // SetIdRange caps the maximum at 65535, so `id` can pass it without wrapping and the loop ends.
  for (uint32_t id = list.GetIdMin(); id <= list.GetIdMax(); ++id) {
    record->id = static_cast<int32_t>(id);
    WriteDelete(stream, *record);
  }
}

void CacheEngineBase::FlushAll(prtstream& stream) {
  DeleteAllFormats(stream);
  DeleteAllGraphics(stream);
  // No record may stay once the deletes are written, or a later page could recall an object that
  // is no longer in the printer.
  ForgetAll();
  AddLocationToClean(caching_location_);
  CleanLocations(stream);
}

void CacheEngineBase::AutoFlush(prtstream& stream, const CacheFlushRequest& request) {
  constexpr uint16_t kDecember = 12;
  // A month outside 1 to 12 makes the date unusable, so nothing is flushed and the stored date
  // stays, even for a forced request.
  if (request.month < 1 || request.month > kDecember) return;
  const PrinterRegistry& registry = device_->GetModel().GetPrinterRegistry();
  const int32_t today = DaysSince1980(request.month, request.day, request.year);
  // Without a stored date this is 0, the start of the day count, so a dated request from any
  // recent year is due at once.
  const auto last = static_cast<int32_t>(registry.GetDword("Cache:Last Automatic Flush"_text, 0));
  if (!IsFlushDue(request, int64_t{today} - last)) return;
  // Stored for a forced on-demand flush too, which therefore restarts the wait: a weekly flush
  // falls due 7 days after it.
  registry.SetDword("Cache:Last Automatic Flush"_text, static_cast<uint32_t>(today));
  FlushAll(stream);
}

void CacheEngineBase::ForgetAll() {
  Forget(RebuildTable());
  // One that found no id is in no list.
  pending_format_.reset();
  current_format_.reset();
}

void CacheEngineBase::ForgetLocation(uint32_t location) {
  Table records = RebuildTable();
  std::erase_if(records, [location](const auto& record) { return record->location != location; });
  Forget(records);
}

void CacheEngineBase::ForgetUnsentGraphics() {
  const ImageFields images = FindImageFields();
  Table unsent = RebuildTable();
  // What remains is each record with at least one image field that is not yet stored. With two
  // fields, one stored and one not, the record is forgotten; with both stored, or with no field at
  // all, it is kept.
  std::erase_if(unsent, [&images](const auto& record) {
    const auto found = images.find(record.get());
    return found == images.end() ||
           std::all_of(found->second.begin(), found->second.end(),
                       [](const prtfield_image* image) { return image->IsAlreadyStored(); });
  });
  Forget(unsent);
}

// Sends nothing to the printer. Each field that prints a forgotten record is marked as not stored,
// and the record's id stays reserved while something still owns the record. A record that no field
// prints gives up its id at once.
void CacheEngineBase::Forget(const Table& records) {
  if (records.empty()) return;
  const ImageFields images = FindImageFields();
  std::unordered_set<const CacheRecord*> forgotten;
  Table reserved_formats;
  Table reserved_graphics;
  for (const auto& record : records) {
    forgotten.insert(record.get());
    if (pending_format_ == record) pending_format_.reset();
    if (current_format_ == record) current_format_.reset();
    const auto printed_by = images.find(record.get());
    if (printed_by == images.end()) continue;
    // The field downloads its graphic again, under a name that no other may then have.
    Table& reserved = record->IsFormat() ? reserved_formats : reserved_graphics;
    for (prtfield_image* image : printed_by->second) {
      image->SetStored(false);
      reserved.push_back(record);
    }
  }
  formats_.ReserveIds(reserved_formats);
  graphics_.ReserveIds(reserved_graphics);
  // Both lists get the whole set, because each passes over pointers that it does not hold.
  formats_.RemoveRecords(forgotten);
  graphics_.RemoveRecords(forgotten);
}

void CacheEngineBase::AddLocationToClean(uint32_t location) {
  if (std::count(locations_to_clean_.begin(), locations_to_clean_.end(), location) == 0)
    locations_to_clean_.push_back(location);
}

void CacheEngineBase::CleanLocations(prtstream& stream) {
  CleanMemory(stream, locations_to_clean_);
  locations_to_clean_.clear();
}

}  // namespace kestrun
