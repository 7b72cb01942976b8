#pragma once

#include <array>

#include "driver/core/base/job/SurfaceKinds.h"
#include "foundation/math/OPoint.h"
#include "settings/job/color/CoverageAreaSettings.h"
#include "settings/job/color/RibbonSettings.h"

namespace kestrun {

// A card printer's ribbon, with the page layers and coverage areas that follow from it. For label
// stock nothing is loaded, and no layer is allowed.
class CardSettings {
 public:
  CardSettings();

  void BuildSurfaceKindMasks(const PrinterModel& model);
  // `card_size` is in tenths of a millimetre, as the card lies in the printer.
  void LoadCoverageAreas(const PrinterModel& model, OPoint card_size);

  const RibbonSettings& GetRibbon() const { return ribbon_; }
  const SurfaceKindMasks& GetSurfaceKindMasks() const { return masks_; }
  // That of the inhibitor panel on a model that has one, else that of the overlay.
  const CoverageAreaSettings& GetCoverageArea(const PrinterModel& model, CardSide side) const;

 private:
  using AreaPerSide = std::array<CoverageAreaSettings, 2>;

  Flags<SurfaceKind> GetAllowedKinds(CardSide side) const;

  RibbonSettings ribbon_;
  SurfaceKindMasks masks_;
  AreaPerSide overlay_;
  AreaPerSide inhibitor_;
};

}  // namespace kestrun
