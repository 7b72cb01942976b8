#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "fonts/datafonts/DataFont.h"
#include "fonts/datafonts/DataFont_Utility.h"
#include "foundation/system/OCriticalSection.h"

namespace kestrun {

// The data fonts of one printer. They are shared, because an output that waits for its page may
// outlive the PDEV whose list it was drawn from.
class DataFontList {
 public:
  DataFontList() { UpdateStamp(); }

  // Replaces the list by the fonts in the printer's registry. Damaged entries are skipped. False,
  // with the list empty, when the registry mutex could not be had.
  bool Load(const PrinterModel& model);
  // A font of the same name, whatever its case, gives up its place to the new one.
  void Add(std::shared_ptr<DataFont> font);
  void AddUtilityFont(UtilityFontType subtype);
  void DeleteAll() {
    fonts_.clear();
    places_.clear();
  }

  bool IsEmpty() const { return fonts_.empty(); }
  const std::vector<std::shared_ptr<DataFont>>& GetFonts() const { return fonts_; }

  // A checksum over every font's name and definition.
  uint32_t ComputeStamp(uint32_t seed) const;
  void UpdateStamp() { stamp_ = ComputeStamp(0); }
  uint32_t GetStamp() const { return stamp_; }

 private:
  uint32_t stamp_ = 0;
  OCriticalSection lock_;
  std::vector<std::shared_ptr<DataFont>> fonts_;
  // The first place of each name, in one letter case, so that a long list loads in n log n.
  std::map<WideString, size_t> places_;

  void Append(std::shared_ptr<DataFont> font);
};

}  // namespace kestrun
