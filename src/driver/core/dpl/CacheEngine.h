#pragma once

#include "driver/core/base/cache/CacheEngineBase.h"

namespace kestrun {

// The DPL commands that store, recall, print and delete formats and graphics in the printer's
// memory modules. An image field downloads and recalls its own graphic.
class CacheEngine final : public CacheEngineBase {
 public:
  void ApplyModel(const PrinterModel& model) override;

  // CacheFormat, for a stream that tracks the printer's state.
  void CachePageFormat(prtstream& stream);
  char GetNonCachingModule() const { return static_cast<char>(GetSettings().non_caching_location); }
  // After that module has been cleared: the page's images that were in it are downloaded again.
  void ForgetNonCachingModule();

 private:
  std::string GetFormatName(const CacheRecord& record) const override;
  void WriteFormatBody(prtstream& stream) override;
  void DownloadFormat(prtstream& stream, const CacheRecord_Format& record) override;
  void RecallFormat(prtstream& stream, const CacheRecord& record) override;
  void RecallPendingFormat(prtstream& stream) override;
  void DeleteFormat(prtstream& stream, const CacheRecord& record) override;
  void PrintFormat(prtstream& stream, const CacheRecord& record) override;
  std::string GetGraphicName(const CacheRecord& record) const override;
  void DeleteGraphic(prtstream& stream, const CacheRecord& record) override;
  void PrintGraphic(prtstream& stream, const CacheRecord& record) override;
  void CleanMemory(prtstream& stream, std::span<const uint32_t> locations) override;

  void PrintSampleLabel(prtstream& stream, std::string_view command,
                        const CacheRecord& record) const;

  bool format_downloaded_ = false;
};

}  // namespace kestrun
