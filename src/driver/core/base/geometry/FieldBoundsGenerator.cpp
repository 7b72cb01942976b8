/*
 * Finds the rectangle covered by an object placed by an anchor point. The upright distances from
 * anchor to edges are computed first, then turned with the object if the anchor is relative, and
 * finally applied to the point. The arithmetic is 64-bit and is narrowed only at the end.
 */
#include "driver/core/base/geometry/FieldBoundsGenerator.h"

#include <utility>

namespace kestrun {
namespace {

// The distances from an anchor point to the edges of its object.
struct Reach {
  int64_t left;
  int64_t up;
  int64_t right;
  int64_t down;
};

bool IsBaseline(Anchor anchor) {
  return anchor == Anchor::BaselineLeft || anchor == Anchor::BaselineRight;
}

Reach GetUprightReach(Anchor anchor, int64_t width, int64_t height, int64_t descender) {
  const bool on_top = anchor == Anchor::TopLeft || anchor == Anchor::TopRight;
  const bool on_right = anchor == Anchor::TopRight || anchor == Anchor::BottomRight ||
                        anchor == Anchor::BaselineRight;
  // Edges are inclusive, hence the - 1: a width of 10 reaches 9 beyond its left edge.
  const int64_t left = on_right ? width - 1 : 0;
  const int64_t down = on_top ? height - 1 : IsBaseline(anchor) ? descender : 0;
  return {left, height - 1 - down, width - 1 - left, down};
}

// Outside values may be anything; the edges then wrap around.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(value); }

}  // namespace

std::unique_ptr<FieldBoundsGenerator> FieldBoundsGenerator::Create(TransformSystem /*system*/) {
  return std::make_unique<FieldBoundsGeneratorES>();
}

InclusiveRect FieldBoundsGeneratorES::GenerateBounds(const FieldPlacement& placement) const {
  auto [x, y, width, height, rotation, anchor, relative] = placement;
  if (anchor > Anchor::BaselineRight || rotation > 3 || (IsBaseline(anchor) && !relative))
    return {};

  if (!relative && rotation % 2 == 1) std::swap(width, height);
  Reach reach = GetUprightReach(anchor, width, height, GetBoundsAdjustment());
  for (uint32_t turn = 0; relative && turn < rotation; ++turn) {
    // One turn moves each distance to the next side. A 10 by 4 object anchored top left at (50,
    // 50) then covers 50, 41, 53, 50; with a fixed anchor, the swap above gives 50, 50, 53, 59.
    reach = {.left = reach.up, .up = reach.right, .right = reach.down, .down = reach.left};
  }
  return {Wrap(x - reach.left), Wrap(y - reach.up), Wrap(x + reach.right), Wrap(y + reach.down)};
}

}  // namespace kestrun
