#pragma once

#include <cstdint>

namespace kestrun {

class PrinterModel;

enum class CardSide : uint32_t { Front = 0, Back = 1 };

// The ribbon in a card printer, and how its panels are shared between the two sides of a card.
class RibbonSettings {
 public:
  explicit RibbonSettings(uint32_t index = 0) : index_(index) {}

  void Load(const PrinterModel& model);
  // Falls back to the model's default when the model cannot use the ribbon in this way.
  void Validate(const PrinterModel& model);
  static uint32_t GetDefaultIndex(const PrinterModel& model);

  // The number stored in "Settings:Ribbons/Ribbon Type".
  uint32_t GetIndex() const { return index_; }

  bool HasColorPanels(CardSide side) const;
  bool HasBlackPanel(CardSide side) const;
  bool HasOverlayPanel(CardSide side) const;
  bool HasUVPanel(CardSide side) const;
  bool HasInhibitorPanel(CardSide side) const;
  // Dye black with an overlay. Its black does not count as a black panel.
  bool IsKdO() const;
  bool IsMonochrome() const;

 private:
  uint32_t index_;
};

}  // namespace kestrun
