#pragma once

#include "foundation/text/OString.h"
#include "settings/job/color/RibbonSettings.h"

namespace kestrun {

class PrinterModel;

enum class CoverageKind : uint32_t {
  None = 0,
  WholeCard = 1,
  WithoutStripe = 2,  // all but the band of the magnetic stripe
  WithoutChip = 3,
  CustomRegion = 4,
};

// In tenths of a millimetre.
struct CoverageRegion {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool inverted = false;
};

// The part of one side of a card that a ribbon's overlay or inhibitor panel covers.
class CoverageAreaSettings {
 public:
  static constexpr char kOverlay[] = "Overlay";
  static constexpr char kInhibitor[] = "Inhibitor";

  CoverageAreaSettings(CardSide side, const OString& panel);

  // The page's size is in tenths of a millimetre. The region's axes cross the page's: its left and
  // width are kept within `page_y`, its top and height within `page_x`.
  void Load(const PrinterModel& model, int32_t page_x, int32_t page_y);

  CoverageKind GetKind() const { return kind_; }
  const CoverageRegion& GetRegion() const { return region_; }

 private:
  OString key_;
  bool is_overlay_;
  CoverageKind kind_ = CoverageKind::None;
  CoverageRegion region_;
};

}  // namespace kestrun
