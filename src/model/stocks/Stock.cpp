#include "model/stocks/Stock.h"

#include <algorithm>

#include "foundation/math/Arithmetic.h"
#include "foundation/math/Crc32.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {

// In a registry path two colons stand for one.
OString Stock::MakeFormPrefix(uint32_t number) {
  return "Form " + OString::FromUnsigned(number / 10) + OString::FromUnsigned(number % 10) + ":: ";
}

bool Stock::Load(const PrinterRegistry& registry, const OString& prefix) {
  const OString name = registry.GetString(prefix + "Name");
  if (name.IsEmpty()) return false;
  SetName(name);
  if (const OString preset = registry.GetString(prefix + "Preset"); !preset.IsEmpty()) {
    preset_ = preset;
  }

  StockRecord record;
  if (registry.GetBinary(prefix + "Data", WritableBytesOf(record)) != sizeof record) return false;
  record_ = record;

  if (IsCardStock()) {
    type_ = LabelStockType::Sheet;
  } else {
    type_ = static_cast<LabelStockType>(registry.GetDword(prefix + "Label Stock Type", 0));
    ValidateType();
    variable_top_margin_ = static_cast<int32_t>(
        registry.GetDword(prefix + "Variable Top Margin", kDefaultVariableMargin));
    variable_bottom_margin_ = static_cast<int32_t>(
        registry.GetDword(prefix + "Variable Bottom Margin", kDefaultVariableMargin));
  }
  Normalize();
  return true;
}

void Stock::ValidateType() {
  if (type_ > LabelStockType::Sheet) type_ = LabelStockType::DieCut;
}

void Stock::Normalize() {
  for (int32_t* margin :
       {&record_.left_margin, &record_.right_margin, &record_.top_margin, &record_.bottom_margin,
        &variable_top_margin_, &variable_bottom_margin_}) {
    *margin = std::max(*margin, 0);
  }
  if (IsCardStock() || type_ == LabelStockType::Sheet) {
    variable_top_margin_ = variable_bottom_margin_ = 0;
    return;
  }

  record_.top_margin = record_.bottom_margin = 0;
  if (int64_t{variable_top_margin_} + variable_bottom_margin_ >= record_.height) {
    const bool defaults_fit = record_.height > 2 * kDefaultVariableMargin;
    variable_top_margin_ = variable_bottom_margin_ = defaults_fit ? kDefaultVariableMargin : 0;
  }
}

void Stock::MakeUserStock() {
  record_.paper_code = kUserPaperCode;
  record_.attributes.Set(StockAttribute::UserDefined);
  SetName("USER");
}

OPoint Stock::GetOuterSize() const {
  int64_t width = record_.width;
  int64_t height = record_.height;
  if (!IsCardStock()) {
    width += int64_t{record_.left_margin} + record_.right_margin;
    height += int64_t{record_.top_margin} + record_.bottom_margin;
  }
  return {SaturateToInt(width), SaturateToInt(height)};
}

StockClass Stock::GetStockClass() const {
  return static_cast<StockClass>((record_.attributes & StockAttribute::ClassMask).GetRaw());
}

void Stock::SetStockClass(StockClass stock_class) {
  record_.attributes.Clear(StockAttribute::ClassMask).Set(static_cast<StockAttribute>(stock_class));
}

uint32_t Stock::GetChecksum(uint32_t seed) const {
  Crc32 crc(seed);
  crc.UpdateString(GetName()).Update(BytesOf(record_));
  if (!preset_.IsEmpty()) crc.UpdateString(preset_);
  crc.UpdateDword(static_cast<uint32_t>(type_));
  crc.UpdateDword(static_cast<uint32_t>(variable_top_margin_));
  crc.UpdateDword(static_cast<uint32_t>(variable_bottom_margin_));
  return crc.GetValue();
}

}  // namespace kestrun
