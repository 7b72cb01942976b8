/*
 * Reads from the printer's registry which area of a card side a panel covers, and forces the
 * result into something printable. The constructor fixes the key prefix and the kind of panel;
 * Load then reads under that prefix, and until it runs the kind is None and the region is empty.
 */
#include "settings/job/color/CoverageAreaSettings.h"

#include "foundation/math/Arithmetic.h"
#include "foundation/math/OMeasure.h"
#include "model/PrinterModel.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {
namespace {

CoverageKind ValidKind(uint32_t stored, const PrinterModel& model) {
  if (stored > static_cast<uint32_t>(CoverageKind::CustomRegion)) return CoverageKind::None;
  const auto kind = static_cast<CoverageKind>(stored);
  // An inhibitor over the whole card would leave nothing printed.
  return kind == CoverageKind::WholeCard && model.HasInhibitorPanel() ? CoverageKind::None : kind;
}

// Keeps a stretch within `extent` and at least one dot long.
void HoldOnPage(int32_t& start, int32_t& length, int32_t extent, int32_t resolution) {
  // One dot depends on the resolution, so each axis passes its own.
  const int32_t dot = OMeasure().SetDots(1, resolution).GetTenthMillimetres();
  // The start is settled first because the room for the length is measured from it. With an extent
  // of 860 and a dot of 1, a start of 900 becomes 859 and a length of 50 becomes 1.
  start = std::min(std::max(start, 0), WrappingSub(extent, dot));
  length = std::min(std::max(length, dot), WrappingSub(extent, start));
}

}  // namespace

// The overlay on the front gives the prefix "Settings:Overlay/Front/", to which Load adds the
// value names.
CoverageAreaSettings::CoverageAreaSettings(CardSide side, const OString& panel)
    : key_(OString("Settings:") + panel + (side == CardSide::Back ? "/Back/" : "/Front/")),
      is_overlay_(panel.EqualsNoCase(kOverlay)) {}

void CoverageAreaSettings::Load(const PrinterModel& model, int32_t page_x, int32_t page_y) {
  const PrinterRegistry& registry = model.GetPrinterRegistry();
  const auto read = [&](const char* name, int32_t fallback) {
    return static_cast<int32_t>(registry.GetDword(key_ + name, fallback));
  };
  kind_ = ValidKind(registry.GetDword(key_ + "Coverage Area", 0), model);
  // Without stored values an overlay region spans the page, while an inhibitor region starts at
  // size 0 and is widened to one dot below.
  region_ = {
      .left = read("Custom Region Left", 0),
      .top = read("Custom Region Top", 0),
      .width = read("Custom Region Width", is_overlay_ ? page_y : 0),
      .height = read("Custom Region Height", is_overlay_ ? page_x : 0),
      .inverted = registry.GetBool(key_ + "Custom Region Inverted", false) != 0,
  };
  HoldOnPage(region_.left, region_.width, page_y, model.GetResolutionY());
  HoldOnPage(region_.top, region_.height, page_x, model.GetResolutionX());
}

}  // namespace kestrun
