#pragma once

#include <memory>
#include <utility>

#include "driver/core/base/fields/prtfield.h"
#include "foundation/containers/Bytes.h"

namespace kestrun {

class CacheRecord;

// A graphic, which the printer stores under the name of a cache record and prints from there.
class prtfield_image : public prtfield {
 public:
  using prtfield::prtfield;

  // The corners are in dots, and inclusive.
  void SetBounds(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Row by row, each with all its planes.
  void SetImageData(Bytes rows) { data_ = std::move(rows); }
  // What the graphic takes in the printer's memory, and what tells it from others of that size.
  virtual uint32_t GetDataSize() const { return static_cast<uint32_t>(data_.size()); }
  virtual uint32_t GetChecksum() const;

  // `stored` says that the printer holds the graphic already, so that it needs no download.
  void SetCache(CacheEngineBase& engine, std::shared_ptr<CacheRecord> record, bool stored);
  void SetCacheEngine(CacheEngineBase* engine) override { cache_engine_ = engine; }
  // Both are null until SetCache.
  CacheEngineBase* GetCacheEngine() const { return cache_engine_; }
  const std::shared_ptr<CacheRecord>& GetCacheRecord() const { return cache_record_; }
  bool IsAlreadyStored() const { return already_stored_; }
  // Set by the download, and cleared when the printer has lost the graphic.
  void SetStored(bool stored) { already_stored_ = stored; }

  bool IsImage() const override { return true; }
  InclusiveRect GetBounds() const override { return bounds_; }

 private:
  CacheEngineBase* cache_engine_ = nullptr;
  std::shared_ptr<CacheRecord> cache_record_;
  bool already_stored_ = false;
  Bytes data_;
  InclusiveRect bounds_;
};

}  // namespace kestrun
