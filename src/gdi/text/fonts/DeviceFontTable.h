#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kestrun {

class FontManager;
class FontMetrics_32;

// The device fonts of one PDEV, by GDI's face index, which counts from 1. The records point into
// the font manager, which must outlive them.
class DeviceFontTable {
 public:
  DeviceFontTable();
  ~DeviceFontTable();

  // Makes one record of all the entries of a built font list that differ only in character set.
  void Build(FontManager& fonts);
  void Clear();

  uint32_t GetCount() const { return static_cast<uint32_t>(records_.size()); }
  // Null for an index outside the table.
  FontMetrics_32* Find(uint32_t face) const {
    return face >= 1 && face <= records_.size() ? records_[face - 1].get() : nullptr;
  }

 private:
  std::vector<std::unique_ptr<FontMetrics_32>> records_;
};

}  // namespace kestrun
