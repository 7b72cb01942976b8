#include "gdi/paths/RectangleOverlaps.h"

#include <algorithm>
#include <map>
#include <queue>

namespace kestrun {

// A sweep from the top down. The rectangles that the sweep line crosses have, while none
// overlap, columns that do not overlap either; so only the one that starts last left of a new
// rectangle's right edge can reach into it.
bool AnyTwoOverlap(std::vector<ORect> rectangles) {
  std::erase_if(rectangles, [](const ORect& each) { return !each.HasArea(); });
  std::ranges::sort(rectangles, {}, &ORect::top);
  std::map<int32_t, int32_t> crossed_columns;  // right edge by left edge
  // The crossed rectangles by their bottoms, the highest first.
  const auto lower = [](const ORect& a, const ORect& b) { return a.bottom > b.bottom; };
  std::priority_queue<ORect, std::vector<ORect>, decltype(lower)> by_bottom(lower);
  for (const ORect& rectangle : rectangles) {
    while (!by_bottom.empty() && by_bottom.top().bottom <= rectangle.top) {
      crossed_columns.erase(by_bottom.top().left);
      by_bottom.pop();
    }
    auto left_of_right_edge = crossed_columns.lower_bound(rectangle.right);
    if (left_of_right_edge != crossed_columns.begin() &&
        std::prev(left_of_right_edge)->second > rectangle.left) {
      return true;
    }
    crossed_columns.emplace(rectangle.left, rectangle.right);
    by_bottom.push(rectangle);
  }
  return false;
}

}  // namespace kestrun
