/*
 * Reduces rows of colours to the few that a printer has. SetImage follows the setters: it builds
 * the level tables, sizes the buffers and makes either a pattern or an error diffuser. For each
 * row, Adjust turns colours into corrected levels, and Run turns those into indices through
 * ApplyPattern or ErrorDiffusion, then into colour bytes if these were asked for. The row buffers
 * are shared by these steps and have room for just the width given to SetImage.
 */
#include "gdi/graphics/dither/ColorDitherer.h"

#include <algorithm>

#include "settings/job/color/Rgb.h"

namespace kestrun {
namespace {

constexpr size_t kColorChannels = 3;
constexpr int32_t kNegativeOfBlack = 256;

// Weights for grey, out of 20. With levels left unadjusted, full green alone gives 11 * 255 / 20 =
// 140 and full red alone gives 76.
constexpr int32_t kRedWeight = 6;
constexpr int32_t kGreenWeight = 11;
constexpr int32_t kBlueWeight = 3;
constexpr int32_t kGreyDivisor = kRedWeight + kGreenWeight + kBlueWeight;

// One bit for each ink, so that a single index can name a mixture: 10 is yellow with magenta.
// ChannelsToIndex sets these bits and IndexToColor reads them.
constexpr uint8_t kYellowInk = 8;
constexpr uint8_t kCyanInk = 4;
constexpr uint8_t kMagentaInk = 2;
constexpr uint8_t kBlackInk = 1;

uint8_t ToByte(int32_t level) { return static_cast<uint8_t>(std::clamp(level, 0, UINT8_MAX)); }

// Turns a channel fully on or off, and answers which.
bool SnapLevel(int32_t& level) {
  // The comparison gives 0 or 1, so the level becomes 0 or 255. It is written back so that the
  // caller's pixel holds what the dot really shows.
  const int32_t on = level >= kMidGrey;
  level = on * UINT8_MAX;
  return on != 0;
}

DitherPattern ChoosePattern(const ColorAdjustment& parameters) {
  switch (parameters.GetMethod()) {
    case DitherMethod::Bayer:
      return DitherPattern::OrderedDither(ChooseEntry(kBayerMatrices, parameters.bayer_size_index));
    case DitherMethod::Clustered:
      return DitherPattern::OrderedDither(
          ChooseEntry(kClusterMatrices, parameters.cluster_size_index));
    case DitherMethod::Screen:
      return DitherPattern::ScreenDither(ChooseEntry(kDitherScreens, parameters.screen_index));
    default: return DitherPattern::Threshold();
  }
}

}  // namespace

void ColorDitherer::SetColorMode(DitherColorMode mode, DitherOutput output) {
  mode_ = mode;
  output_ = output;
}

void ColorDitherer::SetImage(size_t width) {
  BuildLevelTables();
  const size_t channels = mode_ == DitherColorMode::Monochrome ? 1 : kColorChannels;
  levels_.resize(width * channels);
  indices_.resize(width);
  if (output_ == DitherOutput::Colors) colors_.resize(width * sizeof(Rgb));
  // A new diffuser is made for each picture, so no error is carried over from the one before.
  if (DiffusesErrors()) {
    diffuser_.emplace(ChooseEntry(kDiffusionKernels, parameters_.diffusion_kernel), width,
                      channels);
  } else {
    pattern_ = ChoosePattern(parameters_);
    cells_.resize(width);
  }
}

void ColorDitherer::BuildLevelTables() {
  const bool negative = parameters_.options.Has(ColorOption::Negative);
  for (int32_t value = 0; value <= UINT8_MAX; ++value) {
    // A negative turns 0 into 256 and 255 into 1. The tables hold int32_t, so a value above 255
    // survives until ToByte clamps it.
    const int32_t level = negative ? kNegativeOfBlack - value : value;
    red_[value] = parameters_.AdjustLevel(level, parameters_.red);
    green_[value] = parameters_.AdjustLevel(level, parameters_.green);
    blue_[value] = parameters_.AdjustLevel(level, parameters_.blue);
  }
}

void ColorDitherer::Adjust(std::span<const uint32_t> colors) {
  // Nothing checks the length of the row here, so it must not exceed the width given to SetImage.
  uint8_t* level = levels_.data();
  if (mode_ == DitherColorMode::Monochrome) {
    for (const uint32_t color : colors) {
      // The clamp comes after the weighting. Table values of 300, 100 and 100 give (1800 + 1100 +
      // 300) / 20 = 160, where clamping red to 255 first would give 146.
      const Rgb pixel = Rgb::FromRedHigh(color);
      *level++ = ToByte((kRedWeight * red_[pixel.red] + kGreenWeight * green_[pixel.green] +
                         kBlueWeight * blue_[pixel.blue]) /
                        kGreyDivisor);
    }
    return;
  }
  for (const uint32_t color : colors) {
    const Rgb pixel = Rgb::FromRedHigh(color);
    *level++ = ToByte(red_[pixel.red]);
    *level++ = ToByte(green_[pixel.green]);
    *level++ = ToByte(blue_[pixel.blue]);
  }
}

std::span<const uint8_t> ColorDitherer::Run(OPoint start) {
  // SetImage made only the helper that this same test calls for. If the method changed in between,
  // the other one could be empty or left from an earlier picture.
  if (DiffusesErrors()) {
    ErrorDiffusion();
  } else {
    ApplyPattern(start);
  }
  if (output_ == DitherOutput::Indices) return indices_;

  // An index of 8 in Cmy mode, yellow ink alone, becomes the bytes 0, 255, 255.
  uint8_t* level = colors_.data();
  for (const uint8_t index : indices_) {
    const Rgb color = IndexToColor(index);
    *level++ = color.blue;
    *level++ = color.green;
    *level++ = color.red;
  }
  return colors_;
}

// Each ink takes away one channel. A printer that has black uses it in place of all three.
uint8_t ColorDitherer::ChannelsToIndex(bool red, bool green, bool blue) const {
  const bool has_black = mode_ == DitherColorMode::Cmyk || mode_ == DitherColorMode::Spectrum;
  // Red on with green and blue off gives 8 | 2 = 10. With all three off the sum is 14, which
  // becomes 1 if the mode has black and stays 14 otherwise.
  const uint8_t inks = !blue * kYellowInk | !red * kCyanInk | !green * kMagentaInk;
  return has_black && inks == (kYellowInk | kCyanInk | kMagentaInk) ? kBlackInk : inks;
}

Rgb ColorDitherer::IndexToColor(uint8_t index) const {
  if (mode_ == DitherColorMode::Palette) return palette_.GetColor(index);
  if (mode_ == DitherColorMode::Monochrome)
    return Rgb::FromRedLow(index == 0 ? ColorPalette::kBlack : ColorPalette::kWhite);
  const auto left_by = [index](uint8_t ink) -> uint8_t {
    // Black takes away every channel, so its bit is tested along with the ink's own. Index 10
    // leaves red at 255 and sets green and blue to 0, while 1 and 14 both give black.
    return index & (ink | kBlackInk) ? 0 : UINT8_MAX;
  };
  return {left_by(kCyanInk), left_by(kMagentaInk), left_by(kYellowInk)};
}

void ColorDitherer::ApplyPattern(OPoint start) {
  pattern_->FillRow(start, cells_);
  const uint8_t* level = levels_.data();
  uint8_t* index = indices_.data();
  if (mode_ == DitherColorMode::Monochrome) {
    // The level must exceed the threshold, so a level equal to it stays black. The comparison's 0
    // or 1 is already the index.
    for (const DitherCell& cell : cells_) *index++ = *level++ > cell.threshold;
  } else if (mode_ == DitherColorMode::Palette) {
    for (const DitherCell& cell : cells_) {
      // The dot gets one of the two nearest palette colours. The cell and both distances decide
      // which, so an area of one colour can mix the two.
      const auto& [nearest, second] = palette_.FindNearestColors({level[0], level[1], level[2]});
      *index++ = pattern_->TakesSecond(cell, nearest.distance, second.distance) ? second.index
                                                                                : nearest.index;
      level += kColorChannels;
    }
  } else {
    // The three channels share one threshold, so a grey pixel turns them on or off together and
    // gets no coloured dots. Levels 200, 50, 200 against 127 lack green and give index 2, magenta.
    for (const DitherCell& cell : cells_) {
      *index++ = ChannelsToIndex(level[0] > cell.threshold, level[1] > cell.threshold,
                                 level[2] > cell.threshold);
      level += kColorChannels;
    }
  }
}

void ColorDitherer::ErrorDiffusion() {
  using Grey = ErrorDiffuser::Pixel<1>;
  using Color = ErrorDiffuser::Pixel<kColorChannels>;
  if (mode_ == DitherColorMode::Monochrome) {
    diffuser_->Diffuse<1>(levels_, indices_, [](Grey& pixel) { return SnapLevel(pixel[0]); });
  } else if (mode_ == DitherColorMode::Palette) {
    diffuser_->Diffuse<kColorChannels>(levels_, indices_, [this](Color& pixel) {
      // Errors carried into a pixel can push it out of the byte range, so it is clamped for the
      // search. The match then replaces the pixel, as SnapLevel does in the other modes.
      const NearestColors::Match& match =
          palette_.FindNearestColors({ToByte(pixel[0]), ToByte(pixel[1]), ToByte(pixel[2])})
              .nearest;
      pixel = {match.color.red, match.color.green, match.color.blue};
      return match.index;
    });
  } else {
    diffuser_->Diffuse<kColorChannels>(levels_, indices_, [this](Color& pixel) {
      // The order in which the arguments are evaluated does not matter, as each call changes a
      // channel of its own.
      return ChannelsToIndex(SnapLevel(pixel[0]), SnapLevel(pixel[1]), SnapLevel(pixel[2]));
    });
  }
}

}  // namespace kestrun
