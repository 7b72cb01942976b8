#pragma once

#include <vector>

#include "fonts/installed/OptionalFontInfo.h"

namespace kestrun {

class PrinterModel;

// The optional fonts in the settings of one printer. What it hands out lives until the next Load.
class OptionalFontList {
 public:
  // How a font with a fixed base size takes its text: in a double-byte code page, or else by table.
  struct Encoding {
    const EncodingTable* table = nullptr;
    uint16_t code_page = 0;
    bool is_dbcs = false;
  };

  OptionalFontList() { UpdateStamp(); }

  // Leaves the list empty when the registry mutex cannot be had.
  void Load(const PrinterModel& model);
  void DeleteAll() { fonts_.clear(); }

  const std::vector<OptionalFontInfo>& GetFonts() const { return fonts_; }
  std::vector<const OptionalFontInfo*> CollectCategory1() const;
  // Changes whenever a stored value does.
  uint32_t ComputeStamp(uint32_t seed) const;
  void UpdateStamp() { stamp_ = ComputeStamp(0); }
  uint32_t GetStamp() const { return stamp_; }

  // The face name is a wildcard pattern, in which case counts. It finds a font by its whole name
  // or by the 31 characters that GDI was offered. -1 or null when no font matches.
  int FindIndex(const OString& face_name) const;
  const OptionalFontInfo* Find(const OString& face_name) const;

  // The printer's reference to the font, such as "B:MYFONT".
  OString GetFontPrefix(const OString& face_name) const;
  bool HasFixedBaseSize(const OString& face_name) const;
  Encoding GetEncodingTable(const OString& face_name) const;

 private:
  std::vector<OptionalFontInfo> fonts_;
  uint32_t stamp_ = 0;
};

}  // namespace kestrun
