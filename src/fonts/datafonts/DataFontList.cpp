#include "fonts/datafonts/DataFontList.h"

#include <algorithm>
#include <utility>

#include "fonts/StoredFonts.h"
#include "fonts/datafonts/DataFont_BarCode.h"
#include "fonts/datafonts/DataFont_MagStripe.h"
#include "fonts/datafonts/DataFont_RFID.h"
#include "foundation/containers/ByteReader.h"
#include "foundation/math/Crc32.h"
#include "foundation/text/TextFunctions.h"

namespace kestrun {
namespace {

constexpr char kDataFontsKey[] = "DATA:Data Fonts";

// Null for a kind that is never stored, and for a block that the font refuses.
std::shared_ptr<DataFont> CreateFontOfKind(DataFontKind kind, ByteView block) {
  switch (kind) {
    case DataFontKind::BarCode:
    case DataFontKind::BarCode2D: {
      auto font = std::make_shared<DataFont_BarCode>();
      return font->SetParameters(kind, block) ? font : nullptr;
    }
    case DataFontKind::RFID: {
      auto font = std::make_shared<DataFont_RFID>();
      return font->SetHeader(block) ? font : nullptr;
    }
    case DataFontKind::MagStripe: {
      auto font = std::make_shared<DataFont_MagStripe>();
      return font->SetTrackFormat(block) ? font : nullptr;
    }
    default: return nullptr;
  }
}

// Equal exactly when the names are equal without regard to case.
WideString FoldedName(const DataFont& font) {
  WideString name(font.GetName().Wide());
  for (WCHAR& unit : name) unit = ToUpperAscii(unit);
  while (!name.empty() && name.back() == 0) name.pop_back();
  return name;
}

std::shared_ptr<DataFont> ReadStoredFont(const ORegistry& key) {
  const Bytes value = ReadWholeValue(key, "Data");
  const ByteReader reader(value);
  const std::optional<DataFontHeader> header = reader.At<DataFontHeader>(0);
  if (!header) return nullptr;
  std::shared_ptr<DataFont> font = CreateFontOfKind(header->kind, reader.TailAt(sizeof *header));
  if (!font) return nullptr;
  font->ReadHeader(*header);
  font->SetName(key.GetString("Name"));
  return font;
}

}  // namespace

bool DataFontList::Load(const PrinterModel& model) {
  const OAutoLock list_lock(lock_);
  DeleteAll();
  const bool read =
      ForEachStoredFont(model, kDataFontsKey, [&](const ORegistry& key, const OString&) {
        if (std::shared_ptr<DataFont> font = ReadStoredFont(key)) {
          font->ApplyModelCapabilities(model);
          Add(std::move(font));
        }
      });
  UpdateStamp();
  return read;
}

void DataFontList::Add(std::shared_ptr<DataFont> font) {
  const auto namesake = places_.find(FoldedName(*font));
  if (namesake != places_.end()) {
    fonts_[namesake->second] = std::move(font);
  } else {
    Append(std::move(font));
  }
}

void DataFontList::AddUtilityFont(UtilityFontType subtype) {
  Append(std::make_shared<DataFont_Utility>(subtype));
}

void DataFontList::Append(std::shared_ptr<DataFont> font) {
  places_.try_emplace(FoldedName(*font), fonts_.size());
  fonts_.push_back(std::move(font));
}

uint32_t DataFontList::ComputeStamp(uint32_t seed) const {
  Crc32 crc(seed);
  for (const std::shared_ptr<DataFont>& font : fonts_) {
    crc.UpdateString(font->GetName());
    const ByteView parameters = font->GetParameters();
    if (parameters.empty()) continue;
    crc.Update(BytesOf(font->WriteHeader())).Update(parameters);
    // Both kinds of bar code font count with a block of the larger size.
    if (font->IsTwoDimensional()) crc.Update(Bytes(sizeof(UTBarCodeData) - parameters.size()));
  }
  return crc.GetValue();
}

}  // namespace kestrun
