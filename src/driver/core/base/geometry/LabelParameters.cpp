/*
 * Derives the physical size, printable size, margins and origin shift of an unturned label from
 * the stock and printer figures. LayOutLabel chooses one of three layouts: card stock comes first,
 * even on a printer with unprintable margins, then those margins, then the side along which the
 * stock runs. The functions keep no state and work in micrometres, so turning and conversion to
 * dots are left to the caller.
 */
#include "driver/core/base/geometry/LabelParameters.h"

#include <algorithm>

namespace kestrun {
namespace {

int64_t Excess(int64_t value, int64_t limit) { return std::max<int64_t>(value - limit, 0); }

// The stock with the liner around it.
Vector GetOuterSize(const LabelParameters& label) {
  const Margins& liner = label.stock_margins;
  return {label.stock_size.x + liner.left + liner.right,
          label.stock_size.y + liner.top + liner.bottom};
}

Vector GetInnerSize(Vector size, const Margins& margins) {
  return {size.x - margins.left - margins.right, size.y - margins.top - margins.bottom};
}

LabelLayout LayOutCard(const LabelParameters& label) {
  using enum TransformSystem;
  const Margins& own = label.unprintable_margins;
  const Margins& stock = label.stock_margins;
  // Stock and printer margins overlap on a card, so the larger one counts. With 1000 for the
  // printer and 3000 for the stock on the left, the margin is 3000 and, counted from the left,
  // shift.x is -2000.
  const Margins margins = {std::max(own.left, stock.left), std::max(own.right, stock.right),
                           std::max(own.top, stock.top), std::max(own.bottom, stock.bottom)};
  const bool from_right = label.system == SW || label.system == WN;
  const bool from_top = label.system == ES || label.system == SW;
  const Vector shift = {from_right ? margins.right - own.right : own.left - margins.left,
                        from_top ? own.top - margins.top : margins.bottom - own.bottom};
  return {label.stock_size, GetInnerSize(label.stock_size, margins), margins, shift};
}

// Keeps the middle of an extent that is longer than the printer can print.
void CenterWithin(int64_t limit, int64_t& extent, int64_t& before, int64_t& after) {
  const int64_t excess = Excess(extent, limit);
  extent -= excess;
  // An extent of 110000 with a limit of 104000 has an excess of 6000, so each side gains 3000; an
  // extent within the limit changes nothing.
  before += excess / 2;
  after += excess / 2;
}

LabelLayout LayOutWithUnprintableMargins(const LabelParameters& label) {
  const Margins& own = label.unprintable_margins;
  const Margins& stock = label.stock_margins;
  Margins margins = {own.left + stock.left, own.right + stock.right, own.top + stock.top,
                     own.bottom + stock.bottom};
  const Vector physical = GetOuterSize(label);
  Vector printable = GetInnerSize(physical, margins);
  CenterWithin(label.maximum_size.x, printable.x, margins.left, margins.right);
  CenterWithin(label.maximum_size.y, printable.y, margins.top, margins.bottom);
  return {physical, printable, margins, {}};
}

// For stock that runs along one edge of the print head, with `liner` on that side.
int64_t GetWidthFromEdge(const LabelParameters& label, int64_t liner) {
  const int64_t width = label.stock_size.x;
  const int64_t head = label.maximum_size.x;
  const int64_t unprintable = label.unprintable_width;
  // The liner already covers the unprintable strip here, so a label that fits keeps its full
  // width. With liner 2000, unprintable 1000, head 104000 and width 110000 the result is 103000.
  if (unprintable <= liner) return width > head ? unprintable - liner + head : width;
  return width > head ? head : width + liner - unprintable;
}

int64_t GetTrackingShift(const LabelParameters& label, const Margins& margins) {
  const int64_t unprintable = label.unprintable_width;
  const bool upside_down = label.transform_orientation >= 2;
  switch (label.tracking) {
    case StockTracking::Right:
      if (upside_down) return Excess(margins.right, unprintable);
      return label.transform_orientation == 0 ? -unprintable : 0;
    case StockTracking::Left: return upside_down ? unprintable : -Excess(margins.left, unprintable);
    default: return 0;
  }
}

LabelLayout LayOutByTracking(const LabelParameters& label) {
  const Margins& liner = label.stock_margins;
  const Vector physical = GetOuterSize(label);
  Vector printable = {0, std::min(label.stock_size.y, label.maximum_size.y)};
  // Top stays 0, so the liner above and below and any height over the maximum all end up in the
  // bottom margin.
  Margins margins = {.bottom = physical.y - printable.y};
  switch (label.tracking) {
    case StockTracking::Right:
      printable.x = GetWidthFromEdge(label, liner.right);
      margins.left = physical.x - printable.x - std::max(liner.right, label.unprintable_width);
      break;
    case StockTracking::Left:
      printable.x = GetWidthFromEdge(label, liner.left);
      margins.left = std::max(liner.left, label.unprintable_width);
      break;
    default:
      printable.x = std::min(label.stock_size.x, label.maximum_size.x);
      margins.left = std::max((physical.x - printable.x) / 2, liner.left) + label.unprintable_width;
  }
  // The right margin takes what remains, so the three widths add up to the physical one. It can be
  // negative: centred stock of 100000 without liner, on a wider head with 3000 unprintable, gets
  // -3000. GetTrackingShift reads it, so this has to come first.
  margins.right = physical.x - printable.x - margins.left;
  return {physical, printable, margins, {GetTrackingShift(label, margins), 0}};
}

}  // namespace

LabelLayout LayOutLabel(const LabelParameters& label) {
  if (label.card_stock) return LayOutCard(label);
  return label.has_unprintable_margins ? LayOutWithUnprintableMargins(label)
                                       : LayOutByTracking(label);
}

}  // namespace kestrun
