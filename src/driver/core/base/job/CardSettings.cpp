/*
 * Holds which page layers a card ribbon allows on each side and the coverage areas for both sides.
 * BuildSurfaceKindMasks loads the ribbon and derives the masks from it, while LoadCoverageAreas
 * fills the inhibitor or the overlay pair, whichever GetCoverageArea picks for the same model.
 */
#include "driver/core/base/job/CardSettings.h"

#include "model/PrinterModel.h"

namespace kestrun {

CardSettings::CardSettings()
    : overlay_{{{CardSide::Front, CoverageAreaSettings::kOverlay},
                {CardSide::Back, CoverageAreaSettings::kOverlay}}},
      inhibitor_{{{CardSide::Front, CoverageAreaSettings::kInhibitor},
                  {CardSide::Back, CoverageAreaSettings::kInhibitor}}} {}

void CardSettings::BuildSurfaceKindMasks(const PrinterModel& model) {
  // Cleared before the test, so a switch to label stock leaves no masks from an earlier card
  // model.
  masks_ = {};
  if (!model.IsCardStock()) return;
  ribbon_.Load(model);
  masks_.front = GetAllowedKinds(CardSide::Front);
  masks_.back = GetAllowedKinds(CardSide::Back);
}

void CardSettings::LoadCoverageAreas(const PrinterModel& model, OPoint card_size) {
  if (!model.IsCardStock()) return;
  for (CoverageAreaSettings& area : model.HasInhibitorPanel() ? inhibitor_ : overlay_) {
    area.Load(model, card_size.x, card_size.y);
  }
}

const CoverageAreaSettings& CardSettings::GetCoverageArea(const PrinterModel& model,
                                                          CardSide side) const {
  return (model.HasInhibitorPanel() ? inhibitor_ : overlay_)[static_cast<size_t>(side)];
}

Flags<SurfaceKind> CardSettings::GetAllowedKinds(CardSide side) const {
  // A monochrome ribbon gets no separate black layer even when it has a black panel; Main is
  // allowed in either case.
  return Flags(SurfaceKind::Main)
      .Set(SurfaceKind::Black, !ribbon_.IsMonochrome() && ribbon_.HasBlackPanel(side))
      .Set(SurfaceKind::Overlay, ribbon_.HasOverlayPanel(side))
      .Set(SurfaceKind::UV, ribbon_.HasUVPanel(side))
      .Set(SurfaceKind::Inhibitor, ribbon_.HasInhibitorPanel(side));
}

}  // namespace kestrun
