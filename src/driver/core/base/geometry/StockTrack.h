#pragma once

#include <cstdint>

namespace kestrun {

class prtdev;

// Where the label runs under the print head, seen from the side on which the printer's coordinates
// begin. Lengths are in dots.
struct StockTrack {
  explicit StockTrack(const prtdev& device);

  // Quarter turns from the page's left edge to the edge that faces the printer's origin.
  uint32_t near_edge = 0;
  // Whether the stock runs in the middle or along the far side, and so away from the origin.
  bool away_from_origin = false;
  // How much of the print head the page leaves free.
  int64_t spare_width = 0;
  // The part of that which lies before the page, when the stock runs away from the origin.
  int64_t gap = 0;
  // From the page's near edge to its printable area.
  int64_t margin = 0;
};

}  // namespace kestrun
