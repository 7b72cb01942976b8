#pragma once

#include <cstdint>

#include "fonts/datafonts/DataFontHeader.h"
#include "foundation/containers/Bytes.h"
#include "foundation/text/OString.h"

namespace kestrun {

class PrinterModel;

// A device font whose text is not printed as glyphs, but is the data of a bar code, an RFID tag, a
// magnetic stripe or a command. The kind always agrees with the derived class.
class DataFont {
 public:
  virtual ~DataFont() = default;

  // Corrects what the font asks for to what the printer can do.
  virtual void ApplyModelCapabilities(const PrinterModel& /*model*/) {}
  // The parameter block, which is also the head of the records that the font's texts are sent in.
  virtual ByteView GetParameters() const { return {}; }

  DataFontKind GetKind() const { return header_.kind; }
  bool IsBarCode() const { return GetKind() == DataFontKind::BarCode || IsTwoDimensional(); }
  bool IsTwoDimensional() const { return GetKind() == DataFontKind::BarCode2D; }
  bool IsRFID() const { return GetKind() == DataFontKind::RFID; }
  bool IsMagStripe() const { return GetKind() == DataFontKind::MagStripe; }
  bool IsNonGraphic() const { return header_.flags.Has(DataFontFlag::NonGraphic); }

  const OString& GetName() const { return name_; }
  // Drops every quotation mark and the blanks at both ends.
  void SetName(const OString& name);

  uint16_t GetWeight() const { return header_.weight; }
  uint8_t GetCharset() const { return header_.charset; }
  uint8_t GetPitchAndFamily() const { return header_.pitch_and_family; }
  int32_t GetResolution() const { return header_.resolution; }
  uint32_t GetCodePage() const;
  bool IsUtfCodePage() const;

  int16_t GetSizeStep() const { return header_.size_step; }
  // Such a font is offered in one small size, with characters one dot wide.
  bool IsSizeStepSpecial() const;
  // The width of the font's characters at that height.
  int32_t ScaleBySizeStep(int32_t height) const;

  // Takes everything but the name and the kind.
  void ReadHeader(const DataFontHeader& header);
  DataFontHeader WriteHeader() const;

 protected:
  void SetKind(DataFontKind kind) { header_.kind = kind; }
  void SetNonGraphic(bool non_graphic);
  void SetCharset(uint8_t charset) { header_.charset = charset; }

  // Copies a stored block over `target`, as far as the size in its first word says. False, with
  // nothing copied, when `stored` ends before that or the size is above `capacity`.
  static bool CopyStoredBlock(ByteView stored, size_t capacity, ByteSpan target);

 private:
  DataFontHeader header_;
  OString name_;
};

}  // namespace kestrun
