#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gdi/graphics/dither/DitherPattern.h"
#include "gdi/graphics/dither/ErrorDiffuser.h"
#include "gdi/graphics/dither/NearestColors.h"
#include "settings/job/color/ColorAdjustment.h"
#include "settings/job/color/ColorPalette.h"

namespace kestrun {

// How colours become indices. The numbers are those of the printer's spot colour mode; from Cmy on,
// and for numbers without a name, each channel is dithered alone into a plane of ink.
enum class DitherColorMode : uint32_t {
  Monochrome = 0,
  Palette = 1,
  Cmy = 2,
  Cmyk = 3,
  Spectrum = 4
};

// What stands for a dot: its index in one byte, or the blue, green and red bytes of its colour.
enum class DitherOutput { Indices, Colors };

// Corrects rows of colours by a job's colour adjustment and reduces them to a few by its dither
// method. In monochrome index 0 is black and 1 white. Mirroring and flipping are the sampler's.
class ColorDitherer {
 public:
  void SetParameters(const ColorAdjustment& parameters) { parameters_ = parameters; }
  // The colours are 0x00BBGGRR. None, or more than 16, are ignored.
  void SetPaletteColors(std::span<const uint32_t> colors) { palette_.SetColors(colors); }
  void SetPalette(const ColorPalette& palette) { SetPaletteColors(palette.GetColors()); }
  void SetColorMode(DitherColorMode mode, DitherOutput output);
  // Begins a picture with what has been set, which must then stay as it is until the next.
  void SetImage(size_t width);

  size_t GetBytesPerDot() const { return output_ == DitherOutput::Colors ? sizeof(Rgb) : 1; }
  // Whether a dot depends on the dots before it.
  bool DiffusesErrors() const { return parameters_.GetMethod() >= DitherMethod::ErrorDiffusion; }

  // Takes a row of colours, 0x00RRGGBB, which serves every Run until the next is given.
  void Adjust(std::span<const uint32_t> colors);
  // The dots of the row that begins at `start` of the picture. They last until the next call.
  std::span<const uint8_t> Run(OPoint start);

 private:
  using LevelTable = std::array<int32_t, UINT8_MAX + 1>;

  void BuildLevelTables();
  uint8_t ChannelsToIndex(bool red, bool green, bool blue) const;
  Rgb IndexToColor(uint8_t index) const;
  void ApplyPattern(OPoint start);
  void ErrorDiffusion();

  ColorAdjustment parameters_;
  DitherColorMode mode_ = DitherColorMode::Monochrome;
  DitherOutput output_ = DitherOutput::Indices;
  NearestColors palette_;

  // Not yet clamped: a channel beyond its range still pulls the grey.
  LevelTable red_{};
  LevelTable green_{};
  LevelTable blue_{};
  // The method uses one of the two.
  std::optional<DitherPattern> pattern_;
  std::optional<ErrorDiffuser> diffuser_;

  std::vector<uint8_t> levels_;  // grey, or red, green and blue
  std::vector<DitherCell> cells_;
  std::vector<uint8_t> indices_;
  std::vector<uint8_t> colors_;
};

}  // namespace kestrun
