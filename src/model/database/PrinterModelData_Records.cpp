// How the records of a printer are shared through the process-wide cache.
#include "foundation/system/OMutex.h"
#include "model/PrinterModelDataStorage.h"
#include "model/builders/RecordBuilders.h"
#include "model/database/PrinterModelData.h"

namespace kestrun {
namespace {

// Fills `held` from the cache, leaving it empty when the cache has no such record.
template <PlainData Record>
void Fetch(const DataText& key, std::optional<Record>& held) {
  // The cache writes straight into a fresh record. On a miss that record must go, or GetOrBuild
  // would take it for a loaded one and never build.
  if (!PrinterModelDataStorage::Get(key, WritableBytesOf(held.emplace()))) held.reset();
}

template <PlainData Record>
void Store(const DataText& key, const Record& record) {
  PrinterModelDataStorage::Set(key, BytesOf(record));
}

template <std::same_as<TemplateCapabilities> Record>
void Fetch(const DataText& key, std::optional<Record>& held) {
  // This record varies in length, so it is fetched as a byte string instead of being copied over a
  // fixed structure. An empty entry counts as missing and is built anew.
  std::optional<Bytes> bytes = PrinterModelDataStorage::Get(key);
  if (bytes && !bytes->empty()) held = Record{std::move(*bytes)};
}

void Store(const DataText& key, const TemplateCapabilities& record) {
  PrinterModelDataStorage::Set(key, record.bytes);
}

}  // namespace

void PrinterModelData::LoadModelRecord() {
  ForgetEncodingValues();
  // The settings mutex is taken before the cache's lock; code that needs both must keep this
  // order, or two threads could wait for each other. Both are held to the end, so the stamp, the
  // settings and the stored record belong together.
  const OAutoLock settings_lock(registry_.GetMutex());
  stamp_ = registry_.GetDword(kStampPath, 0);
  const PrinterModelDataStorage::Lock lock;
  // Comes before the lookup below, so that a record built under another stamp is not taken for a
  // current one.
  PrinterModelDataStorage::SetVersion(stamp_);
  cache_enabled_ = registry_.GetBool("Settings:Cache Model Data"_text, true);
  // Emptying the cache makes the lookup below miss, so the record is built from the database.
  if (!cache_enabled_) PrinterModelDataStorage::ClearAll();

  const StorageKey key = MakeStorageKey(":PrinterModelData");
  if (PrinterModelDataStorage::Get(key, WritableBytesOf(record_))) return;

  // Without the mutex the settings may be half written. They are then left at their defaults, and
  // neither the record nor anything derived from it is shared.
  if (!settings_lock.IsLocked()) cache_enabled_ = false;
  // The path depends on the queue's choice of table, so it is found again for the new build.
  model_path_.Clear();
  record_ = BuildModelRecord(*this, settings_lock.IsLocked() ? &registry_ : nullptr);
  if (cache_enabled_) Store(key, record_);
}

bool PrinterModelData::IsStorageCurrent() const {
  return PrinterModelDataStorage::HoldsVersion(stamp_);
}

// A held record is returned without taking the lock. Otherwise one lock spans fetch, build and
// store, so the answer of IsStorageCurrent still holds at the store, and a second thread finds the
// finished record instead of building it too. The reference points into `held`, a member of this
// object, and lives no longer than that.
template <typename Record, typename Build>
const Record& PrinterModelData::GetOrBuild(std::optional<Record>& held, const char* name,
                                           Build build) {
  if (held) return *held;

  const PrinterModelDataStorage::Lock lock;
  const StorageKey key = MakeStorageKey(name);
  const bool shared = IsStorageCurrent();
  if (shared) Fetch(key, held);
  if (!held) {
    held = build();
    if (cache_enabled_ && shared) Store(key, *held);
  }
  return *held;
}

const DriverInfo& PrinterModelData::GetDriverInfo() {
  return GetOrBuild(driver_info_, ":DriverInfo", [&] { return BuildDriverInfo(*this); });
}

const ManufacturerInfo& PrinterModelData::GetManufacturerInfo() {
  return GetOrBuild(manufacturer_info_, ":ManufacturerInfo",
                    [&] { return BuildManufacturerInfo(*this); });
}

const CapabilitiesData& PrinterModelData::GetCapabilities(const PrinterModel& model) {
  // The model matters only when the record has to be built; later calls return the held record
  // whatever model they pass.
  return GetOrBuild(capabilities_, ":CapabilitiesData",
                    [&] { return BuildCapabilities(*this, model); });
}

const ClockCapabilities& PrinterModelData::GetClockCapabilities(const PrinterModel& model) {
  return GetOrBuild(clock_capabilities_, ":ClockCapabilities",
                    [&] { return BuildClockCapabilities(model); });
}

const TemplateCapabilities& PrinterModelData::GetTemplateCapabilities() {
  return GetOrBuild(template_capabilities_, ":TemplateCapabilities",
                    [&] { return BuildTemplateCapabilities(*this); });
}

const RFIDCapabilities& PrinterModelData::GetRFIDCapabilities() {
  return GetOrBuild(rfid_capabilities_, ":RFIDCapabilities",
                    [&] { return BuildRFIDCapabilities(*this); });
}

const MagStripeCapabilities& PrinterModelData::GetMagStripeCapabilities() {
  return GetOrBuild(mag_stripe_capabilities_, ":MagStripeCapabilities",
                    [&] { return BuildMagStripeCapabilities(*this); });
}

}  // namespace kestrun
