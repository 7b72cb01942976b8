#pragma once

#include "fonts/datafonts/DataFont.h"
#include "fonts/datafonts/records/UT2DBarCodeData.h"
#include "fonts/datafonts/records/UTBarCodeData.h"

namespace kestrun {

struct SymbologyEntry;

enum class HumanReadableMode { None, Above, Below };

// A data font whose text becomes a bar code that the printer draws itself.
class DataFont_BarCode : public DataFont {
 public:
  DataFont_BarCode();

  void ApplyModelCapabilities(const PrinterModel& model) override;
  void ApplySymbologyCapabilities(const SymbologyEntry& entry);

  ByteView GetParameters() const override;
  // Takes a stored block of one of the two bar code kinds. False when it is cut short, too large
  // or names no symbology; the font is then of no use.
  bool SetParameters(DataFontKind kind, ByteView stored);

  // Only the block of the font's kind is ever sent.
  UTBarCodeData& Get1DBlock() { return block_1d_; }
  UT2DBarCodeData& Get2DBlock() { return block_2d_; }

  BarCodeSymbology GetSymbology() const;
  // Chooses the kind, and starts from a fresh block.
  void SetSymbology(BarCodeSymbology symbology);

  HumanReadableMode GetHumanReadableMode() const;
  void SetHumanReadableMode(HumanReadableMode mode);
  // In quarter turns against the text.
  uint16_t GetRotation() const;
  void SetRotation(uint16_t rotation);
  void SetNarrowWidthMils(int32_t mils);
  void SetRatio(uint32_t hundredths);
  // The bar code's width and height.
  void SetScaledSize(int32_t width);
  void SetFontHeight(int32_t height);

  // Thousandths of an inch as dots at the font's own resolution.
  int32_t MilsToDots(int32_t mils) const;

 private:
  void CorrectHumanReadableMode(const SymbologyEntry& entry);

  UTBarCodeData block_1d_ = {};
  UT2DBarCodeData block_2d_ = {};
};

}  // namespace kestrun
