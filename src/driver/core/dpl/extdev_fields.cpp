// The DPL field for each kind of drawing. A label has only a front.
#include "driver/core/dpl/CacheEngine.h"
#include "driver/core/dpl/extdev.h"
#include "driver/core/dpl/graphics/field_cache_image.h"
#include "driver/core/dpl/records/field_RFID.h"
#include "driver/core/dpl/records/field_barcode.h"
#include "driver/core/dpl/records/field_box.h"
#include "driver/core/dpl/records/field_line.h"
#include "driver/core/dpl/records/field_text.h"

namespace kestrun {
namespace {

template <typename Field, typename Record>
void AddField(extdev& device, const Record& record) {
  device.AddPageField(std::make_unique<Field>(record, device.GetFieldList(CardSide::Front)),
                      CardSide::Front);
}

}  // namespace

void extdev::CreateLineField(const LineRecord& line) { AddField<field_line>(*this, line); }
void extdev::CreateBoxField(const BoxRecord& box) { AddField<field_box>(*this, box); }
void extdev::CreateTextField(const TextOutRecord& text) { AddField<field_text>(*this, text); }

void extdev::CreateImageField(MemoryRaster& raster) {
  if (IsBootloader()) return;
  auto image = std::make_unique<field_cache_image>(raster, *this);
  if (!image->HasRaster()) return;
  // An image that the application has given an id waits until it is asked for.
  if (const uint32_t id = GetApplicationState().page_image_id; id != 0) {
    image->SetId(id);
    GetCache().AddPageImage(std::move(image));
  } else {
    image->AddToPage(*this, image->GetPosition());
  }
}

void extdev::CreateBarCodeField(const BarCodeRecordHolder& holder) {
  AddField<field_barcode>(*this, holder);
}

void extdev::Create2DBarCodeField(const BarCode2DRecordHolder& holder) {
  AddField<field_barcode>(*this, holder);
}

void extdev::CreateRfidField(const RfidRecordHolder& holder) {
  AddField<field_RFID>(*this, holder);
}

}  // namespace kestrun
