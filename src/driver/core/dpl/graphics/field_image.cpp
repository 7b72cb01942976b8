#include "driver/core/dpl/graphics/field_image.h"

#include <algorithm>

#include "driver/core/base/cache/CacheEngineBase.h"
#include "driver/core/base/raster/MemoryRaster.h"
#include "driver/core/dpl/graphics/ImageEncoding.h"
#include "driver/core/dpl/model/extmodel.h"
#include "driver/core/dpl/stream/extstream.h"
#include "foundation/math/Arithmetic.h"

namespace kestrun {
namespace {

constexpr int32_t kLeadInBytesPerLevel = 2500;

}  // namespace

field_image::field_image(MemoryRaster& raster, FieldList& list, OPoint position)
    : prtfield_image(list) {
  const extstream& stream = AsDpl(GetStream());
  const DplJobSettings settings = stream.GetJobSettings();
  graphic_ = EncodeImage(raster, settings.graphics_encoding, stream.GetDplModel());
  memory_size_ = ComputePrinterMemorySize(raster);
  lead_in_bytes_ = kLeadInBytesPerLevel * static_cast<int32_t>(settings.GetGraphicStorage());

  const int32_t bottom = std::max(WrappingSub(stream.GetPageHeight() - 1, position.y), 0);
  SetBounds(position.x, bottom - (raster.GetRotatedRows() - 1),
            WrappingAdd(position.x, raster.GetRotatedWidth() - 1), bottom);

  SetFieldId('Y');
  const int32_t column = DotsToHundredths(position.x, stream.GetResolutionX());
  SetPosition(stream.IsMirrored() ? WrappingSub(stream.GetPageWidthHundredths(), column) : column,
              DotsToHundredths(position.y, stream.GetResolutionY()));
}

void field_image::Write(WritePass pass) {
  if (!GetCacheRecord() || graphic_->GetDataSize() == 0) return;
  switch (pass) {
    case WritePass::StoredFormat: Keep(); [[fallthrough]];
    case WritePass::Downloads:
      if (!IsAlreadyStored()) Download();
      break;
    case WritePass::Records: WriteRecord(); break;
    default: break;
  }
}

void field_image::Download() {
  extstream& stream = AsDpl(GetStream());
  const auto module = static_cast<char>(GetCacheRecord()->location);
  stream.WriteNulBytes(lead_in_bytes_);
  stream.SetTemporaryModuleUsed(true);
  stream.WriteKp(module);
  if (stream.GetDplModel().IsSNBCBPLA()) stream.GetTracker().WriteShutdownOnce(stream);
  stream.WriteStx("I").WriteChar(module).WriteString(graphic_->GetFormatDesignator());
  stream.WriteString(GetName()).WriteString(stream.GetControlCodes().data_terminator);
  graphic_->Write(stream);
  stream.EndLine();
  SetStored(true);
}

void field_image::WriteRecord() {
  extstream& stream = AsDpl(GetStream());
  WriteRecordHead(stream, WritePass::Records);
  stream.WriteString("000");
  WriteRecordPosition(stream);
  stream.WriteString(GetName()).EndLine();
}

std::string field_image::GetName() const {
  return GetCacheEngine()->GetRecordName(*GetCacheRecord());
}

}  // namespace kestrun
