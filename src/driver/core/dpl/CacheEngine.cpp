#include "driver/core/dpl/CacheEngine.h"

#include <algorithm>

#include "driver/core/base/fields/prtfield_image.h"
#include "driver/core/dpl/extdev.h"

namespace kestrun {
namespace {

char GetModule(const CacheRecord& record) { return static_cast<char>(record.location); }

}  // namespace

void CacheEngine::ApplyModel(const PrinterModel& model) {
  constexpr int64_t kKilobyte = 1024;
  CacheEngineBase::ApplyModel(model);
  CacheSettings settings = GetSettings();
  const int64_t budget = AsDpl(model).GetNumber(DplNumber::DefaultCacheKilobytes) * kKilobyte;
  settings.budget = static_cast<uint32_t>(std::clamp<int64_t>(budget, 0, UINT32_MAX));
  settings.caching_location = settings.non_caching_location =
      static_cast<uint8_t>(AsDpl(model).IsSNBCBPLA() ? 'A' : kDefaultModule);
  SetSettings(settings);
}

void CacheEngine::CachePageFormat(prtstream& stream) {
  PrinterStateTracker& tracker = AsDpl(stream).GetTracker();
  const PrinterStateTracker before = tracker;
  format_downloaded_ = false;
  CacheFormat(stream);
  // What the tracker put ahead of a format that the printer has already was never sent.
  if (!format_downloaded_) tracker = before;
}

void CacheEngine::ForgetNonCachingModule() {
  const uint32_t location = GetSettings().non_caching_location;
  // An image that has been downloaded again has a record that is no longer in the list.
  for (const auto& field : GetDevice().GetFieldList(CardSide::Front).GetFields()) {
    if (!field->IsImage()) continue;
    auto& image = static_cast<prtfield_image&>(*field);
    if (image.GetCacheRecord() && image.GetCacheRecord()->location == location)
      image.SetStored(false);
  }
  ForgetLocation(location);
}

std::string CacheEngine::GetFormatName(const CacheRecord& record) const {
  return "fmt" + std::to_string(record.id);
}

std::string CacheEngine::GetGraphicName(const CacheRecord& record) const {
  return "gfx" + std::to_string(record.id);
}

void CacheEngine::WriteFormatBody(prtstream& stream) {
  extstream& writer = AsDpl(stream);
  const extmodel& model = writer.GetDplModel();
  writer.WriteLabelStart();
  // Printers of these classes would mirror the format twice, as the label that recalls it asks too.
  writer.WriteFormatCommands(writer.GetJobSettings(), writer.GetDotSize(),
                             model.Has(DplFeature::BackupLabel),
                             /*no_mirror=*/model.IsDatamaxClassIn("I,W"));
  writer.WriteFields(WritePass::Records);
  if (GetDevice().IsQuantityCopiesTimesCount())
    writer.WriteCopies(GetDevice().GetPageQuantity().copies);
}

void CacheEngine::DownloadFormat(prtstream& stream, const CacheRecord_Format& record) {
  extstream& writer = AsDpl(stream);
  writer.Write(record.body);
  writer.WriteKp(GetModule(record));
  writer.WriteString("s").WriteChar(GetModule(record)).WriteString(GetRecordName(record)).EndLine();
  writer.WriteString("X").EndLine();
  format_downloaded_ = true;
}

void CacheEngine::RecallFormat(prtstream& stream, const CacheRecord& record) {
  stream.WriteText("r").WriteText(GetRecordName(record)).EndLine();
}

void CacheEngine::RecallPendingFormat(prtstream& stream) {
  if (GetPendingFormat()) RecallRecord(stream, *GetPendingFormat());
}

void CacheEngine::DeleteFormat(prtstream& stream, const CacheRecord& record) {
  extstream& writer = AsDpl(stream);
  if (writer.GetDplModel().CanDeleteStoredObjects()) {
    writer.WriteDeleteFile(GetRecordName(record), StoredFileKind::Format, GetModule(record));
  }
}

void CacheEngine::DeleteGraphic(prtstream& stream, const CacheRecord& record) {
  extstream& writer = AsDpl(stream);
  if (writer.CanRemoveImages()) {
    writer.WriteRemoveImage(GetRecordName(record));
  } else if (writer.GetDplModel().Has(DplFeature::DeleteFile)) {
    writer.WriteDeleteFile(GetRecordName(record), StoredFileKind::Graphic, GetModule(record));
  }
}

void CacheEngine::PrintFormat(prtstream& stream, const CacheRecord& record) {
  PrintSampleLabel(stream, "r", record);
}

// An image record at row 10 and column 10.
void CacheEngine::PrintGraphic(prtstream& stream, const CacheRecord& record) {
  PrintSampleLabel(stream, "1Y1100000100010", record);
}

void CacheEngine::PrintSampleLabel(prtstream& stream, std::string_view command,
                                   const CacheRecord& record) const {
  extstream& writer = AsDpl(stream);
  writer.WriteLabelStart();
  writer.WriteDotSize(1, 1);
  writer.WriteString(command).WriteString(GetRecordName(record)).EndLine();
  writer.WriteQuantity(1, /*unbounded=*/false);
  writer.WriteLabelEnd();
}

void CacheEngine::CleanMemory(prtstream& stream, std::span<const uint32_t> locations) {
  extstream& writer = AsDpl(stream);
  if (!writer.GetDplModel().Has(DplFeature::PackModule)) return;
  for (const uint32_t location : locations) writer.WritePackModule(static_cast<char>(location));
}

}  // namespace kestrun
