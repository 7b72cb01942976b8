#include "gdi/paths/RectangleOverlaps.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace kestrun {
namespace {

bool AnyTwoOverlapPairwise(const std::vector<ORect>& rectangles) {
  for (size_t i = 0; i < rectangles.size(); ++i) {
    for (size_t j = i + 1; j < rectangles.size(); ++j) {
      if (ORect().Intersect(rectangles[i], rectangles[j])) return true;
    }
  }
  return false;
}

TEST(RectangleOverlaps, AnswersAsComparingEveryPairDoes) {
  std::mt19937 random(3);
  int overlapping = 0;
  for (int round = 0; round < 20000; ++round) {
    // On a small grid, so that edges are often shared; some have no area, or are upside down.
    std::vector<ORect> rectangles;
    for (size_t count = random() % 12; count > 0; --count) {
      const auto at = [&] { return static_cast<int32_t>(random() % 12) - 2; };
      const int32_t left = at();
      const int32_t top = at();
      rectangles.emplace_back(left, top, left + at(), top + at());
    }
    const bool expected = AnyTwoOverlapPairwise(rectangles);
    overlapping += expected;
    ASSERT_EQ(AnyTwoOverlap(rectangles), expected) << "round " << round;
  }
  EXPECT_GT(overlapping, 2000);
  EXPECT_LT(overlapping, 18000);
}

TEST(RectangleOverlaps, SharedEdgesAndCornersAreNoOverlap) {
  const struct {
    std::vector<ORect> rectangles;
    bool overlap;
  } cases[] = {
      {{{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 10, 10, 20}, {10, 10, 20, 20}}, false},
      {{{0, 0, 10, 10}, {9, 9, 20, 20}}, true},
      {{{0, 0, 100, 1}, {50, -50, 51, 50}}, true},
      {{{0, 0, 10, 10}, {20, 0, 30, 10}, {5, 5, 25, 6}}, true},
      {{{0, 0, 10, 10}, {2, 2, 2, 8}}, false},
  };
  for (const auto& [rectangles, overlap] : cases) {
    EXPECT_EQ(AnyTwoOverlap(rectangles), overlap) << rectangles.size();
  }
}

// A fill of half a million dots side by side, as a path of one-dot rectangles gives: comparing
// each with every later one that starts above its bottom would take minutes.
TEST(RectangleOverlaps, AnswersForHalfAMillionRectanglesSideBySide) {
  constexpr int32_t kCount = 500000;
  std::vector<ORect> side_by_side;
  for (int32_t x = 0; x < kCount; ++x) side_by_side.emplace_back(x, 0, x + 1, 10);
  const struct {
    std::optional<ORect> added;
    bool overlap;
  } cases[] = {
      {std::nullopt, false},
      {ORect(kCount - 1, 9, kCount, 20), true},  // into the last one's bottom row, met last
  };
  for (const auto& [added, overlap] : cases) {
    std::vector<ORect> rectangles = side_by_side;
    if (added) rectangles.insert(rectangles.begin(), *added);
    EXPECT_EQ(AnyTwoOverlap(std::move(rectangles)), overlap) << added.has_value();
  }
}

}  // namespace
}  // namespace kestrun
