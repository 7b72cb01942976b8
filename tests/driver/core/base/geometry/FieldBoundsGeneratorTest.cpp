#include "driver/core/base/geometry/FieldBoundsGenerator.h"

#include <gtest/gtest.h>

#include "tests/driver/core/base/support/Printers.h"

namespace kestrun {
namespace {

using enum Anchor;

// An object of 100 by 20 with a descender of 5, anchored at (500, 300).
InclusiveRect BoundsOf(Anchor anchor, uint32_t rotation, bool relative) {
  const auto generator = FieldBoundsGenerator::Create(TransformSystem::EN);
  generator->SetBoundsAdjustment(5);
  return generator->GenerateBounds({500, 300, 100, 20, rotation, anchor, relative});
}

TEST(FieldBoundsGenerator, ARelativeAnchorTurnsWithItsObject) {
  const struct {
    Anchor anchor;
    InclusiveRect by_rotation[4];
  } kCases[] = {
      {TopLeft,
       {{500, 300, 599, 319}, {500, 201, 519, 300}, {401, 281, 500, 300}, {481, 300, 500, 399}}},
      {TopRight,
       {{401, 300, 500, 319}, {500, 300, 519, 399}, {500, 281, 599, 300}, {481, 201, 500, 300}}},
      {BottomLeft,
       {{500, 281, 599, 300}, {481, 201, 500, 300}, {401, 300, 500, 319}, {500, 300, 519, 399}}},
      {BottomRight,
       {{401, 281, 500, 300}, {481, 300, 500, 399}, {500, 300, 599, 319}, {500, 201, 519, 300}}},
      {BaselineLeft,
       {{500, 286, 599, 305}, {486, 201, 505, 300}, {401, 295, 500, 314}, {495, 300, 514, 399}}},
      {BaselineRight,
       {{401, 286, 500, 305}, {486, 300, 505, 399}, {500, 295, 599, 314}, {495, 201, 514, 300}}},
  };
  for (const auto& test : kCases) {
    for (uint32_t rotation = 0; rotation < 4; ++rotation) {
      EXPECT_EQ(BoundsOf(test.anchor, rotation, true), test.by_rotation[rotation])
          << "anchor " << static_cast<int>(test.anchor) << ", rotation " << rotation;
    }
  }
}

TEST(FieldBoundsGenerator, AFixedAnchorNamesACornerOnThePage) {
  EXPECT_EQ(BoundsOf(TopLeft, 1, false), (InclusiveRect{500, 300, 519, 399}));
  EXPECT_EQ(BoundsOf(TopRight, 2, false), (InclusiveRect{401, 300, 500, 319}));
  EXPECT_EQ(BoundsOf(BottomLeft, 0, false), (InclusiveRect{500, 281, 599, 300}));
  EXPECT_EQ(BoundsOf(BottomRight, 3, false), (InclusiveRect{481, 201, 500, 300}));
}

TEST(FieldBoundsGenerator, WhatCannotBePlacedHasNoBounds) {
  EXPECT_TRUE(BoundsOf(BaselineLeft, 0, false).IsEmpty());
  EXPECT_TRUE(BoundsOf(static_cast<Anchor>(6), 0, true).IsEmpty());
  EXPECT_TRUE(BoundsOf(TopLeft, 4, true).IsEmpty());
}

}  // namespace
}  // namespace kestrun
