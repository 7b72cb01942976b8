#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrun {

class PrinterModel;

enum class SpotColorMode : uint32_t { SpotColors = 1, Cmy = 2, Cmyk = 3, Spectrum = 4 };

// The colour (0x00BBGGRR) of one ink printed over another.
uint32_t MixSpotColors(uint32_t first, uint32_t second);

// The up to four inks of a printer: the model's own, or those that the user has set.
class SpotColorSettings {
 public:
  static constexpr size_t kMaxColors = 4;
  // Every combination of the inks; bit 3 of an index stands for ink 0, bit 0 for ink 3.
  using Palette = std::array<uint32_t, 1U << kMaxColors>;

  explicit SpotColorSettings(const PrinterModel& model) { Load(model); }

  void Load(const PrinterModel& model);

  // A stored record may hold any number here.
  SpotColorMode GetMode() const { return record_.mode; }
  // Also puts the mode's usual inks in place, unless the mode is the current one and not `forced`.
  void SetMode(SpotColorMode mode, bool forced);
  // White for an ink that is not in use.
  uint32_t GetColor(size_t index) const;
  Palette BuildPalette() const;

 private:
  struct Ink {
    uint32_t flags;
    uint32_t color;
    uint32_t unused[2];
  };

  // As stored in "Settings:Spot Color".
  struct Record {
    SpotColorMode mode;
    uint32_t last_index;
    Ink inks[kMaxColors];
    uint32_t offered_count;
  };
  static_assert(sizeof(Record) == 76 && offsetof(Record, offered_count) == 72);

  Record record_{};
};

}  // namespace kestrun
