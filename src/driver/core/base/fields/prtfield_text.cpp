/*
 * Computes a text's bounds in dots and converts them to map units, and fits a font scale to the
 * magnifications a printer allows.
 */
#include "driver/core/base/fields/prtfield_text.h"

#include "driver/core/base/geometry/FieldBoundsGenerator.h"
#include "model/PrinterModel.h"

namespace kestrun {

InclusiveRect prtfield_text::GetBounds() const {
  const PrinterModel& model = GetModel();
  return DotsToMapUnits(ComputeBounds({record_.start.x, record_.start.y, record_.visible_width,
                                       record_.cell_height, record_.GetNearestQuadrant(),
                                       model.GetTextAnchor(), model.IsTextAnchorRelative()}));
}

int32_t prtfield_text::ChooseMagnification(std::string_view allowed, float scale) {
  constexpr std::string_view kSeparators = ",-";
  const auto value_at = [&](size_t start) {
    return ParseInt(allowed.substr(start, allowed.find_first_of(kSeparators, start) - start));
  };
  int32_t lower = value_at(0);
  if (static_cast<float>(lower) >= scale) return lower;
  for (size_t at = allowed.find_first_of(kSeparators); at != std::string_view::npos;
       at = allowed.find_first_of(kSeparators, at + 1)) {
    const int32_t upper = value_at(at + 1);
    const float above_lower = scale - static_cast<float>(lower);
    const float below_upper = static_cast<float>(upper) - scale;
    if (above_lower >= 0 && below_upper >= 0) {
      if (allowed[at] == '-') return RoundToInt(scale);
      return above_lower < below_upper ? lower : upper;
    }
    lower = upper;
  }
  return lower;
}

}  // namespace kestrun
