#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "driver/core/base/cache/prtcache.h"
#include "driver/core/base/cache/prtcachegfx.h"
#include "foundation/containers/Bytes.h"

namespace kestrun {

class PrinterModel;
class PrinterRegistry;
class prtdev;
class prtfield_image;
class prtstream;

// The cache's settings, as applications read and write them.
struct CacheSettings {
  uint32_t budget;  // bytes of the printer's memory
  uint32_t format_id_min;
  uint32_t format_id_max;
  uint32_t graphic_id_min;
  uint32_t graphic_id_max;
  uint32_t caching_location;  // letters of memory modules
  uint32_t non_caching_location;
};
static_assert(sizeof(CacheSettings) == 28);

// An application's request to empty the cache, now or from time to time.
struct CacheFlushRequest {
  enum class Mode : uint16_t { OnDemand, Daily, Weekly, Monthly };

  uint16_t year;
  uint16_t month;
  uint16_t day;
  uint16_t reserved;
  Mode mode;
  uint16_t force;
};
static_assert(sizeof(CacheFlushRequest) == 12);

// What the language's device says about the page being written. EndPage clears it.
struct CachePageFlags {
  bool single_label = false;
  bool length_per_label = false;
};

// Remembers which formats and graphics the driver has stored in the printer, and decides when one
// can be recalled, must be stored, or has to go. A printer language supplies the commands.
class CacheEngineBase {
 public:
  using Table = std::vector<std::shared_ptr<CacheRecord>>;

  virtual ~CacheEngineBase() = default;

  // The life cycle, which the device drives.

  void SetDevice(prtdev& device) { device_ = &device; }
  void Configure(const PrinterModel& model) { ApplyModel(model); }
  virtual void ApplyModel(const PrinterModel& model);
  // Replaces the records, so it must not be called while a job runs.
  void LoadSettings(const PrinterRegistry& registry);
  void SaveSettings(const PrinterRegistry& registry) const;
  void StartJob();
  // Ages the records, when the device prepares a page.
  void EndPage();
  void EndJob();
  virtual void TakeStateFrom(CacheEngineBase& other);

  // Writing a page.

  const prtcache& GetFormats() const { return formats_; }
  const prtcache& GetGraphics() const { return graphics_; }
  CachePageFlags& GetPageFlags() { return page_flags_; }
  // Captures the page's format, and stores it unless the printer has its like.
  void CacheFormat(prtstream& stream);
  virtual void RecallCurrentFormat(prtstream& stream);
  // Binds the image to a record; `page_image_id` is the application's id for it, or 0.
  void CacheGraphic(prtstream& stream, prtfield_image& image, int32_t page_image_id);
  void AddPageImage(std::unique_ptr<prtcachegfx> image);
  // Null when no page image has that id.
  prtcachegfx* FindPageImage(uint32_t id) const;
  std::string GetRecordName(const CacheRecord& record) const;

  // Management by the application.

  CacheSettings GetSettings() const;
  void SetSettings(const CacheSettings& settings);
  // The formats and then the graphics, as they are now.
  Table RebuildTable() const;
  Bytes GetRecordTable() const;
  std::shared_ptr<CacheRecord> FindRecordByKey(uint32_t key) const;
  void RecallRecord(prtstream& stream, const CacheRecord& record);
  void PrintRecord(prtstream& stream, const CacheRecord& record);
  void DeleteRecord(prtstream& stream, const std::shared_ptr<CacheRecord>& record, bool clean_now);
  void FlushAll(prtstream& stream);
  void AutoFlush(prtstream& stream, const CacheFlushRequest& request);
  // These two send the printer nothing. An image field whose record goes is downloaded again.
  void ForgetAll();
  void ForgetLocation(uint32_t location);
  // For a page that is not going to be written: the printer never gets its new graphics.
  void ForgetUnsentGraphics();

 protected:
  prtdev& GetDevice() const { return *device_; }
  // The format that the first page of a stored-format job left in the printer, or null.
  const CacheRecord* GetPendingFormat() const { return pending_format_.get(); }

  // The printer language's commands.

  virtual std::string GetFormatName(const CacheRecord& /*record*/) const { return {}; }
  virtual void WriteFormatBody(prtstream& /*stream*/) {}
  virtual void DownloadFormat(prtstream& /*stream*/, const CacheRecord_Format& /*record*/) {}
  virtual void RecallFormat(prtstream& /*stream*/, const CacheRecord& /*record*/) {}
  virtual void RecallPendingFormat(prtstream& /*stream*/) {}
  virtual void DeleteFormat(prtstream& /*stream*/, const CacheRecord& /*record*/) {}
  virtual void PrintFormat(prtstream& /*stream*/, const CacheRecord& /*record*/) {}
  virtual std::string GetGraphicName(const CacheRecord& /*record*/) const { return {}; }
  virtual void DownloadGraphic(prtstream& /*stream*/, const CacheRecord& /*record*/) {}
  virtual void RecallGraphic(prtstream& /*stream*/, const CacheRecord& /*record*/) {}
  virtual void DeleteGraphic(prtstream& /*stream*/, const CacheRecord& /*record*/) {}
  virtual void PrintGraphic(prtstream& /*stream*/, const CacheRecord& /*record*/) {}
  virtual void DeleteAllFormats(prtstream& stream) { DeleteEveryId(stream, formats_); }
  virtual void DeleteAllGraphics(prtstream& stream) { DeleteEveryId(stream, graphics_); }
  virtual void CleanMemory(prtstream& /*stream*/, std::span<const uint32_t> /*locations*/) {}

 private:
  void ReadCachingFlags();
  bool IsStoringFormat() const;
  prtcache& GetList(const CacheRecord& record);
  uint64_t GetUsedSize() const { return formats_.GetTotalSize() + graphics_.GetTotalSize(); }
  // The image fields of the pages being drawn, by the record that each prints.
  using ImageFields = std::unordered_map<const CacheRecord*, std::vector<prtfield_image*>>;
  ImageFields FindImageFields() const;

  void CaptureFormat(prtstream& stream, CacheRecord_Format& record);
  bool FindCachedFormat(const CacheRecord& wanted);
  void StoreFormat(prtstream& stream, const std::shared_ptr<CacheRecord_Format>& record);
  void UseFormat(const std::shared_ptr<CacheRecord>& record);
  std::shared_ptr<CacheRecord> FindCachedGraphic(const CacheRecord& wanted);
  void AddRecord(const std::shared_ptr<CacheRecord>& record, bool keep);

  // Puts last what is best evicted.
  static Table SortTable(Table table);
  void MakeRoomFor(prtstream& stream, const CacheRecord& newcomer);
  // Releases the records in use whose age is not below `threshold`.
  void AgeRecords(prtstream& stream, int32_t threshold);

  void WriteDownload(prtstream& stream, const CacheRecord& record);
  void WriteDelete(prtstream& stream, const CacheRecord& record);
  void DeleteEveryId(prtstream& stream, const prtcache& list);
  // Deletes them in the printer in this order, and then forgets them.
  void DeleteRecords(prtstream& stream, const Table& records);
  void Forget(const Table& records);
  void AddLocationToClean(uint32_t location);
  void CleanLocations(prtstream& stream);

  prtdev* device_ = nullptr;
  prtcache_format formats_;
  prtcache_graphic graphics_;
  std::shared_ptr<CacheRecord> pending_format_;
  std::shared_ptr<CacheRecord> current_format_;
  std::vector<std::unique_ptr<prtcachegfx>> page_images_;
  CachePageFlags page_flags_;
  uint32_t budget_ = 0;
  uint32_t caching_location_ = 0;
  uint32_t non_caching_location_ = 0;
  bool settings_unread_ = false;  // the last load timed out, so they may be mere defaults
  std::vector<uint32_t> locations_to_clean_;  // modules with gaps left by deleted objects
};

}  // namespace kestrun
