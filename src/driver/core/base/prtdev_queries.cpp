// What the device answers about the label's geometry, its colours and the sides of a card.
#include <algorithm>
#include <utility>

#include "driver/core/base/prtdev.h"
#include "driver/core/base/raster/PixelFormat.h"

namespace kestrun {
namespace {

// A length along the feed, in the units of the printer's positions.
int32_t ToMapUnits(const prtdev& device, int32_t dots) {
  return device.GetModel().ToMapResolution(dots, device.GetResolutionY());
}

int32_t ToMapUnits(const prtdev& device, OMeasure length) {
  return ToMapUnits(device, length.GetDots(static_cast<uint32_t>(device.GetResolutionY())));
}

}  // namespace

OPoint prtdev::ToFeedAxes(OPoint on_page) const {
  return IsLandscape() ? OPoint(on_page.y, on_page.x) : on_page;
}

int32_t prtdev::GetLabelLength() const {
  const int64_t printable = ToFeedAxes(stock_metrics_.GetPrintableSizeMicrometres()).x;
  const int64_t physical = ToFeedAxes(stock_metrics_.GetPhysicalPageSizeMicrometres()).x;
  const int64_t offset = ToFeedAxes(stock_metrics_.GetPhysicalOffsetMicrometres()).x;
  int64_t width = printable;
  if (model_.IsStockTrackingLeft() || model_.IsStockTrackingRight()) {
    // The margin on the side along which the stock runs lies under the print head too. The offset
    // is the left margin for the first two orientations, and the right one for the others.
    const bool offset_on_tracking_side = model_.IsStockTrackingLeft() == (orientation_ < 2);
    width = offset_on_tracking_side ? printable + offset : physical - offset;
  }
  return std::min(SaturateToInt(width), model_.GetPrintableWidth().GetMicrometres());
}

int32_t prtdev::GetLabelLengthDots() const {
  return StockMetrics::MicrometresToDotsRoundedUp(GetLabelLength(), resolution_.x);
}

int32_t prtdev::ClampLength(int32_t length) const {
  ClampToRange(length, ToMapUnits(*this, model_.GetMinimumStockHeight()),
               ToMapUnits(*this, model_.GetMaximumStockHeight()));
  return length;
}

int32_t prtdev::ApplyMinimumBottomMargin(int32_t length) const {
  return std::max(length, ToMapUnits(*this, model_.GetMinimumVariableLengthBottomMargin()));
}

VariableLengthMargins prtdev::GetVariableLengthMargins() const {
  if (!IsVariableLengthStock()) return {};
  const int32_t top = ToMapUnits(*this, stock_metrics_.GetVariableTopMargin());
  const int32_t bottom = ToMapUnits(*this, stock_metrics_.GetVariableBottomMargin());
  const TransformSystem system = model_.GetTransformSystem();
  const bool rows_run_up = system == TransformSystem::EN || system == TransformSystem::WN;
  const bool printer_flips =
      model_.SupportsFlip180() && GetPrivateDevmode().HasFlag(PrivateFlag::ReverseOrientation);
  if (rows_run_up != printer_flips) return {bottom, top};
  return {top, bottom};
}

InclusiveRect prtdev::GetCurrentSideBounds() const {
  InclusiveRect all;
  for (const InclusiveRect& bounds : GetPageSide(GetCurrentSide()).fields.CollectBounds()) {
    all = all.Union(bounds);
  }
  return all;
}

void prtdev::UpdateStreamLabelLength() {
  stream_->ResetStockOverride();
  if (!IsVariableLengthStock()) return;
  const int32_t page_height = ToMapUnits(*this, stream_->GetPageHeight());
  const InclusiveRect content = GetCurrentSideBounds();
  if (content.IsEmpty()) return stream_->SetStockOverride(page_height, 0);

  const VariableLengthMargins margins = GetVariableLengthMargins();
  const uint32_t turns = model_.GetTransformOrientation();
  const int64_t extent = turns == 1 || turns == 3 ? content.GetWidth() : content.GetHeight();
  const int64_t length = extent + margins.first + ApplyMinimumBottomMargin(margins.second);

  int64_t first_row = content.top;
  if (turns == 1) {
    first_row = content.left;
  } else if (model_.GetTransformSystem() == TransformSystem::EN) {
    first_row = std::max<int64_t>(0, int64_t{page_height} - content.bottom);
  }
  stream_->SetStockOverride(ClampLength(SaturateToInt(length)),
                            SaturateToInt(margins.first - first_row));
}

uint32_t prtdev::TranslateColor(uint32_t color) const {
  if (HasTrueColorPage()) return SwapRedAndBlue(color & ColorPalette::kWhite);
  const std::span<const uint32_t> colors = palette_.GetColors();
  return color < colors.size() ? colors[color] : ColorPalette::kBlack;
}

void prtdev::UpdateBackSideOrientation() {
  if (duplex_ != DMDUP_HORIZONTAL) return;
  orientation_ = (document_orientation_ + (GetCurrentSide() == CardSide::Back ? 2 : 0)) % 4;
  UpdateLabelShift();
}

bool prtdev::HasBlackPanel() const {
  if (!IsCardStock()) return true;
  return GetRibbon().HasBlackPanel(CardSide::Front) &&
         (!IsTwoSided() || GetRibbon().HasBlackPanel(CardSide::Back));
}

void prtdev::SetCurrentSurfaceKind(SurfaceKind kind) {
  if (!SideUsesSurfaceKind(kind)) GetPageSide(GetCurrentSide()).surface_kinds_used.push_back(kind);
  job_.surface_kind = kind;
}

bool prtdev::SideUsesSurfaceKind(SurfaceKind kind) const {
  const std::vector<SurfaceKind>& used = GetPageSide(GetCurrentSide()).surface_kinds_used;
  return std::find(used.begin(), used.end(), kind) != used.end();
}

void prtdev::ResetSurfaceKinds() {
  const bool black_panel_only =
      IsCardStock() && !SideHasColorPanels() && !SideIsKdO() && !IsMonochromeRibbon();
  job_.surface_kind = black_panel_only ? SurfaceKind::Black : SurfaceKind::Default;
  GetPageSide(GetCurrentSide()).surface_kinds_used.clear();
}

}  // namespace kestrun
