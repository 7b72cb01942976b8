#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/Flags.h"
#include "foundation/containers/ONamedList.h"
#include "foundation/math/OPoint.h"

namespace kestrun {

class PrinterRegistry;

enum class StockAttribute : uint16_t {
  UserDefined = 0x0001,
  // Gives way to a later stock of the same name and class.
  Yielding = 0x0004,
  Card = 0x0100,
  ClassMask = 0xFF00,
};

// A stored stock may have any other multiple of 256 as its class.
enum class StockClass : uint16_t { Label = 0, Card = 0x0100 };

enum class LabelStockType : uint32_t {
  DieCut,
  ContinuousFixedLength,
  ContinuousVariableLength,
  Sheet
};

// A stock as the registry stores it. Lengths are micrometres, and the margins lie outside the size.
struct StockRecord {
  uint32_t width = 0;
  uint32_t height = 0;
  int32_t left_margin = 0;
  int32_t right_margin = 0;
  int32_t top_margin = 0;
  int32_t bottom_margin = 0;
  Flags<StockAttribute> attributes = StockAttribute::Yielding;
  uint16_t paper_code = 0;
};

static_assert(sizeof(StockRecord) == 28 && offsetof(StockRecord, attributes) == 24);

// One paper size that a printer offers: a label or card with its liner, and the number by which a
// DEVMODE selects it. Lengths are micrometres.
class Stock : public ONamedNode {
 public:
  static constexpr uint16_t kUserPaperCode = 256;
  static constexpr int32_t kDefaultVariableMargin = 12700;

  // What the names of the values of a numbered form begin with.
  static OString MakeFormPrefix(uint32_t number);

  // Reads the values that begin with `prefix` under the registry's base path. False when they
  // hold no name or no record.
  bool Load(const PrinterRegistry& registry, const OString& prefix);
  void ValidateType();
  // Removes the margins that make no sense for this kind of stock.
  void Normalize();
  void MakeUserStock();

  const StockRecord& GetData() const { return record_; }
  void SetData(const StockRecord& record) { record_ = record; }
  uint32_t GetWidth() const { return record_.width; }
  void SetWidth(uint32_t width) { record_.width = width; }
  uint32_t GetHeight() const { return record_.height; }
  void SetHeight(uint32_t height) { record_.height = height; }
  int32_t GetLeftMargin() const { return record_.left_margin; }
  void SetLeftMargin(int32_t margin) { record_.left_margin = margin; }
  int32_t GetRightMargin() const { return record_.right_margin; }
  void SetRightMargin(int32_t margin) { record_.right_margin = margin; }
  int32_t GetTopMargin() const { return record_.top_margin; }
  int32_t GetBottomMargin() const { return record_.bottom_margin; }
  int32_t GetVariableTopMargin() const { return variable_top_margin_; }
  int32_t GetVariableBottomMargin() const { return variable_bottom_margin_; }
  // A label with its margins; a card as it is.
  OPoint GetOuterSize() const;
  uint16_t GetPaperCode() const { return record_.paper_code; }
  void SetPaperCode(uint16_t code) { record_.paper_code = code; }
  const OString& GetPreset() const { return preset_; }

  bool IsUserDefined() const { return record_.attributes.Has(StockAttribute::UserDefined); }
  bool IsYielding() const { return record_.attributes.Has(StockAttribute::Yielding); }
  void SetYielding(bool yielding) { record_.attributes.Set(StockAttribute::Yielding, yielding); }
  bool IsCardStock() const { return record_.attributes.Has(StockAttribute::Card); }
  StockClass GetStockClass() const;
  void SetStockClass(StockClass stock_class);

  LabelStockType GetType() const { return type_; }
  void SetType(LabelStockType type) { type_ = type; }
  bool IsContinuousFixedLength() const {
    return !IsCardStock() && type_ == LabelStockType::ContinuousFixedLength;
  }
  bool IsContinuousVariableLength() const {
    return !IsCardStock() && type_ == LabelStockType::ContinuousVariableLength;
  }

  uint32_t GetChecksum(uint32_t seed) const;

 private:
  StockRecord record_;
  OString preset_;
  LabelStockType type_ = LabelStockType::DieCut;
  int32_t variable_top_margin_ = kDefaultVariableMargin;
  int32_t variable_bottom_margin_ = kDefaultVariableMargin;
};

}  // namespace kestrun
