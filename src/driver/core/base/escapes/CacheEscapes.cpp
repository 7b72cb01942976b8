// The escapes that manage the formats and graphics in the printer's memory.
#include "driver/core/base/cache/CacheEngineBase.h"
#include "driver/core/base/escapes/EscapeHandlers.h"
#include "driver/core/base/escapes/EscapeRecords.h"
#include "driver/core/base/prtdev.h"

namespace kestrun::escapes {
namespace {

// The cache engine with the printer's present records, or null. A running job has newer ones than
// the printer's settings, and would lose them by loading.
CacheEngineBase* LoadCache(prtdev& device) {
  CacheEngineBase* cache = device.GetCacheEngine();
  if (cache && !device.GetProgress().started) cache->LoadSettings(device.GetPrinterSettings());
  return cache;
}

}  // namespace

int32_t BeginPageImage(const EscapeCall& call) {
  call.device.GetApplicationState().page_image_id = call.Read<uint32_t>();
  return EscapeCall::kDone;
}

int32_t PlacePageImage(const EscapeCall& call) {
  const auto placement = call.Read<PageImagePlacement>();
  call.device.PlaceCachedImage(placement.id, placement.dx, placement.dy);
  return EscapeCall::kDone;
}

int32_t AutoFlushCache(const EscapeCall& call) {
  call.device.StartJob();
  if (CacheEngineBase* cache = call.device.GetCacheEngine())
    cache->AutoFlush(call.device.GetStream(), call.Read<CacheFlushRequest>());
  return EscapeCall::kDone;
}

int32_t ManageCache(const EscapeCall& call) {
  using enum CacheCommand::Kind;
  const auto command = call.Read<CacheCommand>();
  if (command.kind == ForgetLocation && call.input.size() < sizeof command)
    return EscapeCall::kRefused;
  prtdev& device = call.device;
  CacheEngineBase* cache = LoadCache(device);
  if (!cache) return EscapeCall::kDone;

  device.ResetPageState();
  switch (command.kind) {
    case FlushAll: cache->FlushAll(device.GetStream()); break;
    case RestoreDefaults: cache->ApplyModel(device.GetModel()); break;
    case ForgetAll: cache->ForgetAll(); break;
    case ForgetLocation: cache->ForgetLocation(command.location); break;
  }
  cache->SaveSettings(device.GetPrinterSettings());
  return EscapeCall::kDone;
}

int32_t QueryCacheSettings(const EscapeCall& call) {
  const CacheEngineBase* cache = LoadCache(call.device);
  return cache ? call.Answer(BytesOf(cache->GetSettings())) : EscapeCall::kRefused;
}

int32_t SetCacheSettings(const EscapeCall& call) {
  CacheEngineBase* cache = LoadCache(call.device);
  if (!cache) return EscapeCall::kRefused;
  cache->SetSettings(call.Read<CacheSettings>());
  cache->SaveSettings(call.device.GetPrinterSettings());
  return sizeof(CacheSettings);
}

int32_t QueryCacheRecords(const EscapeCall& call) {
  const CacheEngineBase* cache = LoadCache(call.device);
  return cache ? call.Answer(cache->GetRecordTable()) : EscapeCall::kRefused;
}

int32_t ManageCacheRecord(const EscapeCall& call) {
  using enum CacheRecordCommand::Action;
  const auto command = call.Read<CacheRecordCommand>();
  prtdev& device = call.device;
  CacheEngineBase* cache = LoadCache(device);
  const auto record = cache ? cache->FindRecordByKey(command.key) : nullptr;
  if (!record) return EscapeCall::kRefused;

  device.ResetPageState();
  switch (command.action) {
    case Print: cache->PrintRecord(device.GetStream(), *record); break;
    case Delete: cache->DeleteRecord(device.GetStream(), record, /*clean_now=*/true); break;
    case Keep: record->keep = true; break;
    case Release: record->keep = false; break;
  }
  cache->SaveSettings(device.GetPrinterSettings());
  return EscapeCall::kDoneQuietly;
}

}  // namespace kestrun::escapes
