/*
 * Paints a card's layer surface in two values, covered (black) and bare (white), to show where a
 * panel is to be applied. ApplyCoverageArea picks the area from the settings of the card's side.
 * Unless the whole card is covered, the area starts as a rectangle in tenths of a millimetre on a
 * card lying on its long edge; PlaceOnPage turns it into dots of the page as oriented, and
 * ApplyCoverageRect clamps it and paints it over a background of the other value.
 */
#include "gdi/graphics/CoverageArea.h"

#include <algorithm>

#include "driver/core/base/prtdev.h"
#include "foundation/diagnostics/OException.h"
#include "foundation/math/OMeasure.h"
#include "gdi/objects/SurfObjRef.h"

namespace kestrun {
namespace {

// Neither operation reads a source or a pattern, which is why FillRect can pass null for both.
constexpr ROP4 kCovered = 0x0000;  // BLACKNESS
constexpr ROP4 kBare = 0xFFFF;     // WHITENESS

// On a card that lies on its long edge, in tenths of a millimetre.
constexpr int32_t kStripeTop = 40;
constexpr int32_t kStripeBottom = 175;
constexpr ORect kChip{90, 180, 210, 270};

void FillRect(SURFOBJ& surface, const ORect& area, ROP4 operation) {
  RECTL target = area.ToRectl();
  if (!EngBitBlt(&surface, nullptr, nullptr, nullptr, nullptr, &target, nullptr, nullptr, nullptr,
                 nullptr, operation)) {
    throw OException(ERROR_INTERNAL_ERROR, "The coverage area of the card could not be painted.");
  }
}

void FillSurfaceRop(SURFOBJ& surface, ROP4 operation) {
  FillRect(surface, SurfObjRef(&surface).GetBounds(), operation);
}

// From the card's own coordinates to those of a page of `size` dots.
ORect PlaceOnPage(const ORect& on_card, const prtdev& device, OPoint size) {
  const auto to_dots = [](int32_t tenths, int32_t resolution) {
    return OMeasure().SetTenthMillimetres(tenths).GetDots(resolution);
  };
  // The card's long edge follows the device's Y axis, so horizontal measures use the Y resolution
  // and vertical ones the X resolution, whatever the orientation.
  const int32_t left = to_dots(on_card.left, device.GetResolutionY());
  const int32_t right = to_dots(on_card.right, device.GetResolutionY());
  const int32_t top = to_dots(on_card.top, device.GetResolutionX());
  const int32_t bottom = to_dots(on_card.bottom, device.GetResolutionX());
  // Take a rectangle {100, 200, 250, 300} in dots. On an upright page of 600 x 1000, orientation 0
  // gives {200, 750, 300, 900} and orientation 2 gives {300, 100, 400, 250}. On a page of 1000 x
  // 600, orientation 1 leaves it as it is and orientation 3 gives {750, 300, 900, 400}.
  switch (device.GetOrientation()) {
    case 0: return {top, size.y - right, bottom, size.y - left};
    case 1: return {left, top, right, bottom};
    case 2: return {size.x - bottom, left, size.x - top, right};
    default: return {size.x - right, size.y - bottom, size.x - left, size.y - top};
  }
}

// Covers the rectangle and leaves the rest bare, or the other way round.
void ApplyCoverageRect(SURFOBJ& surface, const prtdev& device, const ORect& on_card,
                       bool cover_inside) {
  const OPoint size{surface.sizlBitmap.cx, surface.sizlBitmap.cy};
  ORect area = PlaceOnPage(on_card, device, size);
  // Keeps the area on the page and at least one dot in size. On a page 600 wide, edges 700 and 800
  // become 599 and 600, and edges -50 and -10 become 0 and 1. Left and top go first because the
  // lower limits of right and bottom build on them.
  area.left = std::max(std::min(area.left, size.x - 1), 0);
  area.top = std::max(std::min(area.top, size.y - 1), 0);
  area.right = std::max(std::min(area.right, size.x), area.left + 1);
  area.bottom = std::max(std::min(area.bottom, size.y), area.top + 1);
  // The background must come first, since it fills the whole surface and would wipe out the
  // rectangle.
  FillSurfaceRop(surface, cover_inside ? kBare : kCovered);
  FillRect(surface, area, cover_inside ? kCovered : kBare);
}

void ApplyMagStripeCoverage(SURFOBJ& surface, const prtdev& device, bool cover_stripe) {
  const OPoint page = device.GetPhysicalPageSizeTenthMm();
  // The stripe runs along the whole long edge, which is the page's width only in landscape.
  const int32_t length = device.IsLandscape() ? page.x : page.y;
  ApplyCoverageRect(surface, device, {0, kStripeTop, length, kStripeBottom}, cover_stripe);
}

}  // namespace

// True means that the surface has been overwritten with an image to be printed; false leaves it
// untouched.
bool ApplyCoverageArea(SURFOBJ& surface, const prtdev& device, RibbonPanel panel) {
  // An overlay is left off the stripe or the chip; an inhibitor is printed on them.
  const bool inhibits = panel == RibbonPanel::Inhibitor;
  const CoverageAreaSettings& settings = device.GetSideRegions();
  const CoverageRegion& region = settings.GetRegion();
  switch (settings.GetKind()) {
    case CoverageKind::WholeCard:
      if (!device.GetModel().IsOption6()) return false;
      FillSurfaceRop(surface, kCovered);
      return true;
    case CoverageKind::WithoutStripe:
      ApplyMagStripeCoverage(surface, device, inhibits);
      return true;
    case CoverageKind::WithoutChip:
      ApplyCoverageRect(surface, device, kChip, inhibits);
      return true;
    case CoverageKind::CustomRegion:
      // The panel plays no part here: overlay and inhibitor get the same region, and only
      // `inverted` swaps inside and outside.
      ApplyCoverageRect(surface, device,
                        ORect({region.left, region.top}, SIZEL{region.width, region.height}),
                        !region.inverted);
      return true;
    default: return false;
  }
}

}  // namespace kestrun
