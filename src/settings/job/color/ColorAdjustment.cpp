/*
 * Repairs stored colour and dithering settings for a given model and applies the levels to single
 * channel bytes. Validate changes the fields in place, while the arithmetic reads them as they
 * are, so settings from storage need Validate first.
 */
#include "settings/job/color/ColorAdjustment.h"

#include "foundation/math/Arithmetic.h"
#include "model/PrinterModel.h"
#include "settings/job/color/Rgb.h"

namespace kestrun {
namespace {

constexpr int16_t kPercent = 100;
constexpr int16_t kLastBayerSize = 2;
constexpr int16_t kLastClusterSize = 3;
constexpr int16_t kUsualClusterSize = 2;
constexpr int16_t kLastDiffusionKernel = 4;
constexpr int16_t kLastScreen = 19;

void Clamp(int16_t& field, int16_t minimum, int16_t maximum) {
  field = std::clamp(field, minimum, maximum);
}

}  // namespace

void ColorAdjustment::Validate(const PrinterModel& model) {
  for (int16_t* level : {&brightness, &contrast, &red, &green, &blue}) {
    Clamp(*level, -kPercent, kPercent);
  }
  Clamp(method, 0, static_cast<int16_t>(DitherMethod::ColorOutput));
  Clamp(bayer_size_index, 0, kLastBayerSize);
  Clamp(diffusion_kernel, 0, kLastDiffusionKernel);
  Clamp(screen_index, 0, kLastScreen);
  // A bad cluster index becomes 2 and not the nearest limit, so -1 and 9 both give 2.
  if (cluster_size_index < 0 || cluster_size_index > kLastClusterSize) {
    cluster_size_index = kUsualClusterSize;
  }

  const DitherOptions dithering = model.GetDitherOptions();
  // GetMethod merely casts the number, so this check relies on the clamp above.
  if (!dithering.IsAllowed(GetMethod())) {
    method = static_cast<int16_t>(dithering.GetDefaultMethod());
  }
}

uint8_t ColorAdjustment::ApplyContrast(uint8_t value, int16_t offset) const {
  return static_cast<uint8_t>(std::clamp(AdjustLevel(value, offset), 0, UINT8_MAX));
}

int32_t ColorAdjustment::AdjustLevel(int32_t value, int16_t offset) const {
  const int32_t level = value + brightness + offset;
  if (contrast == 0) return level;
  // With brightness 10, contrast 50 and no offset, 200 becomes 210, which lies 82 above mid grey;
  // that is stretched to 123 and gives 251. Contrast -100 turns any value into 128.
  return MulDivInt(level - kMidGrey, contrast + kPercent, kPercent) + kMidGrey;
}

}  // namespace kestrun
