#include "fonts/FontVariants.h"

#include "fonts/FontSettings.h"
#include "foundation/math/Arithmetic.h"

namespace kestrun {
namespace {

constexpr int kUnit = FontMetrics::kUnitRatio;
constexpr char kCondensed[] = "(Cond.)";
constexpr char kExpanded[] = "(Exp.)";

void AddVariant(std::vector<FontMetrics>& variants, const FontMetrics& base, int horizontal,
                int vertical, const OString& suffix = {}) {
  variants.emplace_back(base).SetRatios(static_cast<uint16_t>(horizontal),
                                        static_cast<uint16_t>(vertical), suffix);
}

void AddMagnifications(std::vector<FontMetrics>& variants, const FontMetrics& base,
                       const FontSettings& settings) {
  const int step = base.HasHalfStepMagnifications() ? kUnit / 2 : kUnit;
  const int largest = kUnit * base.GetLargestMagnification();
  for (int ratio = step; ratio <= largest; ratio += step) {
    if (ratio != kUnit) AddVariant(variants, base, ratio, ratio);
    if (!settings.bitmap_condensed_and_expanded) continue;
    if (base.CanCondense() && ratio / 2 % step == 0) {
      AddVariant(variants, base, ratio / 2, ratio, kCondensed);
    }
    if (base.CanExpand() && 2 * ratio <= largest) {
      AddVariant(variants, base, 2 * ratio, ratio, kExpanded);
    }
  }
}

void AddWidths(std::vector<FontMetrics>& variants, const FontMetrics& base,
               const FontSettings& settings) {
  if (settings.scalable_condensed_and_expanded) {
    if (base.CanCondense()) AddVariant(variants, base, kUnit / 2, kUnit, kCondensed);
    if (base.CanExpand()) AddVariant(variants, base, 2 * kUnit, kUnit, kExpanded);
  }
  const OString& face = base.GetFaceName();
  if (base.IsBitmapAsScalable() || face.Find(kCondensed) != kNotFound ||
      face.Find(kExpanded) != kNotFound) {
    return;
  }
  for (const int32_t percent : settings.percentages) {
    AddVariant(variants, base, MulDivInt(kUnit, percent, 100), kUnit,
               '(' + OString::FromInt(percent) + "%)");
  }
}

}  // namespace

std::vector<FontMetrics> MakeSizeVariants(const FontMetrics& base, const FontSettings& settings) {
  std::vector<FontMetrics> variants = {base};
  if (base.IsScalable()) {
    AddWidths(variants, base, settings);
  } else if (settings.bitmap_magnifications) {
    AddMagnifications(variants, base, settings);
  }
  return variants;
}

std::vector<FontMetrics> MakeStyleVariants(const FontMetrics& base, bool vertical) {
  std::vector<FontMetrics> variants = {base};
  const auto add_styled_copies = [&variants](void (FontMetrics::*set_style)()) {
    for (FontMetrics copy : std::vector(variants)) {
      (copy.*set_style)();
      variants.push_back(std::move(copy));
    }
  };
  if (base.HasBoldCapFlag()) add_styled_copies(&FontMetrics::SetBold);
  if (base.HasItalicCapFlag()) add_styled_copies(&FontMetrics::SetItalic);
  if (vertical) add_styled_copies(&FontMetrics::SetVertical);
  return variants;
}

}  // namespace kestrun
