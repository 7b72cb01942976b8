/*
 * Works out which inks a printer offers and what colours their overprints give. Load sets up the
 * model's defaults and then lays the stored record over them, so the getters must cope with
 * whatever was stored. BuildPalette reads the inks through GetColor, which reports unusable ones
 * as white, and white leaves a mix unchanged.
 */
#include "settings/job/color/SpotColorSettings.h"

#include <algorithm>
#include <bit>

#include "model/PrinterModel.h"
#include "settings/job/color/ColorPalette.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {
namespace {

constexpr uint32_t kWhite = ColorPalette::kWhite;
constexpr uint32_t kBlack = ColorPalette::kBlack;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kYellow = 0x00FFFF;
constexpr uint32_t kCyan = 0xFFFF00;
constexpr uint32_t kMagenta = 0xFF00FF;

constexpr uint32_t kProcessInks[] = {kYellow, kCyan, kMagenta, kBlack};
// A printer with fewer than four inks has the last of these.
constexpr uint32_t kSpotInks[] = {kYellow, kBlue, kRed, kBlack};
// The place of black in kProcessInks.
constexpr size_t kProcessBlackIndex = 3;

constexpr uint32_t kInUse = 0x1;

constexpr Flags<ColorMode> kSpectrumModes = {ColorMode::Spectrum16, ColorMode::Spectrum24,
                                             ColorMode::Spectrum32};

// The larger counts are tried first, so a model that passes several tests gets the highest. One
// that passes none still has one ink.
uint32_t CountInks(const PrinterModel& model) {
  if (model.HasColorMode(kSpectrumModes | ColorMode::Spot4 | ColorMode::ProcessCMYK)) return 4;
  if (model.HasColorMode({ColorMode::Spot3, ColorMode::ProcessCMY})) return 3;
  return model.HasColorMode(ColorMode::Spot2) ? 2 : 1;
}

SpotColorMode ChooseMode(const PrinterModel& model) {
  if (model.HasColorMode(kSpectrumModes)) return SpotColorMode::Spectrum;
  if (!model.HasColorMode({ColorMode::ProcessCMY, ColorMode::ProcessCMYK})) {
    return SpotColorMode::SpotColors;
  }
  return model.GetColorSetupMode() == ColorSetupMode::CMYK ? SpotColorMode::Cmyk
                                                           : SpotColorMode::Cmy;
}

}  // namespace

// Each channel adds up the light that both inks absorb, up to all of it. Yellow 0x00FFFF absorbs
// blue and cyan 0xFFFF00 absorbs red, which leaves green, 0x00FF00.
uint32_t MixSpotColors(uint32_t first, uint32_t second) {
  uint32_t mixed = 0;
  for (const int shift : {0, 8, 16}) {
    const uint32_t absorbed = (~first >> shift & 0xFF) + (~second >> shift & 0xFF);
    mixed |= (0xFF - std::min<uint32_t>(absorbed, 0xFF)) << shift;
  }
  return mixed;
}

void SpotColorSettings::Load(const PrinterModel& model) {
  // SetMode reads this count, so it has to be set first.
  record_.offered_count = CountInks(model);
  SetMode(ChooseMode(model), /*forced=*/true);
  // A short value replaces only the start of the record.
  model.GetPrinterRegistry().GetBinary("Settings:Spot Color", WritableBytesOf(record_));
}

void SpotColorSettings::SetMode(SpotColorMode mode, bool forced) {
  if (!forced && mode == record_.mode) return;
  record_.mode = mode;
  for (size_t index = 0; index < kMaxColors; ++index) {
    uint32_t& flags = record_.inks[index].flags;
    // Just the one bit changes; other flag bits are kept.
    flags = index < record_.offered_count ? flags | kInUse : flags & ~kInUse;
  }

  std::span<const uint32_t> colors = kProcessInks;
  if (mode == SpotColorMode::SpotColors) {
    // Two inks give red and black, three give blue, red and black. The clamp is needed because a
    // stored record can replace the count, and last() must not be asked for more than the four
    // inks there are.
    colors = std::span(kSpotInks).last(std::clamp<size_t>(record_.offered_count, 1, kMaxColors));
  }
  for (size_t index = 0; index < colors.size(); ++index) record_.inks[index].color = colors[index];
  record_.last_index = static_cast<uint32_t>(colors.size() - 1);
}

uint32_t SpotColorSettings::GetColor(size_t index) const {
  if (index >= kMaxColors || !(record_.inks[index].flags & kInUse)) return kWhite;
  // Cmy mode is given all four process inks, but its black is hidden here.
  if (record_.mode == SpotColorMode::Cmy && index == kProcessBlackIndex) return kWhite;
  return record_.inks[index].color;
}

SpotColorSettings::Palette SpotColorSettings::BuildPalette() const {
  const uint32_t inks[kMaxColors] = {GetColor(0), GetColor(1), GetColor(2), GetColor(3)};
  Palette palette;
  for (size_t entry = 0; entry < palette.size(); ++entry) {
    uint32_t color = kWhite;
    for (size_t ink = 0; ink < kMaxColors; ++ink) {
      // Entry 12 is binary 1100, so it mixes inks 0 and 1; in Cmyk mode that is yellow and cyan,
      // which give green.
      if (entry >> (kMaxColors - 1 - ink) & 1) color = MixSpotColors(color, inks[ink]);
    }
    // A mix that looks like one ink is struck out, so that the ink alone is chosen.
    const bool needless = !std::has_single_bit(entry) && std::ranges::count(inks, color) > 0;
    palette[entry] = needless ? kWhite : color;
  }
  return palette;
}

}  // namespace kestrun
