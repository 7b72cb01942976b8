#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/Flags.h"
#include "model/DitherOptions.h"

namespace kestrun {

class PrinterModel;

enum class ColorOption : uint16_t {
  Mirror = 0x01,
  Flip = 0x02,
  Negative = 0x04,
  // The two choices that PrivateDevmode::IsColorWithFlag8 and IsColorWithoutFlag16 ask about.
  Flag8 = 0x08,
  Flag16 = 0x10,
  DefaultToBlackPanel = 0x20,  // drawing that names no ribbon panel goes to the black one
};

// How a job's colours are corrected and dithered, as the private DEVMODE block stores it.
struct ColorAdjustment {
  // Brings every field into its range, and the method to one that the model allows.
  void Validate(const PrinterModel& model);

  DitherMethod GetMethod() const { return static_cast<DitherMethod>(method); }

  uint8_t AdjustRed(uint8_t value) const { return ApplyContrast(value, red); }
  uint8_t AdjustGreen(uint8_t value) const { return ApplyContrast(value, green); }
  uint8_t AdjustBlue(uint8_t value) const { return ApplyContrast(value, blue); }
  // Adds the brightness and `offset`, then stretches the distance from mid grey.
  uint8_t ApplyContrast(uint8_t value, int16_t offset) const;
  // The same before it is clamped to a byte.
  int32_t AdjustLevel(int32_t value, int16_t offset) const;

  int16_t method = 0;
  // These five run from -100 to 100.
  int16_t brightness = 0;
  int16_t contrast = 0;
  int16_t red = 0;
  int16_t green = 0;
  int16_t blue = 0;
  int16_t bayer_size_index = 0;    // 0 to 2
  int16_t cluster_size_index = 0;  // 0 to 3
  int16_t diffusion_kernel = 0;    // 0 to 4
  int16_t screen_index = 0;        // 0 to 19
  Flags<ColorOption> options;
  uint16_t unused = 0;
};
static_assert(sizeof(ColorAdjustment) == 24 && offsetof(ColorAdjustment, options) == 20);

}  // namespace kestrun
