/*
 * Checks rectangles, a line through two points and rounding, mostly at the edges of the 32-bit
 * range.
 */
#include <gtest/gtest.h>

#include "foundation/math/Arithmetic.h"
#include "foundation/math/LinearMapping.h"
#include "foundation/math/ORect.h"
#include "tests/foundation/support/Printers.h"

namespace kestrun {
namespace {

TEST(ORect, LeavesOutItsRightAndBottomEdges) {
  ORect rect(0, 0, 10, 10);
  EXPECT_TRUE(rect.Contains({0, 0}));
  EXPECT_FALSE(rect.Contains({10, 5}) || rect.Contains({5, 10}));
  // The target is also a source, so the result must not be written before both are read.
  EXPECT_TRUE(rect.Intersect(rect, {5, 6, 20, 20}));
  EXPECT_EQ(rect, ORect(5, 6, 10, 10));
  EXPECT_FALSE(rect.Intersect(rect, {10, 0, 20, 20}));
  EXPECT_TRUE(rect.IsNull());
}

TEST(ORect, MovesGrowsAndMeasures) {
  ORect rect(POINTL{1, 2}, SIZEL{10, 20});
  rect.Inflate(1, 2);
  rect.Offset({100, 200});
  // 1, 2, 11, 22 grows to 0, 0, 12, 24 before it is moved.
  EXPECT_EQ(rect, ORect(100, 200, 112, 224));
  EXPECT_EQ(ORect(9, 8, 2, 5).Width(), 7);
  EXPECT_EQ(ORect(9, 8, 2, 5).Height(), 3);
  // The true width, 2^32 - 1, wraps to -1, whose size is 1.
  EXPECT_EQ(ORect(INT32_MIN, 0, INT32_MAX, 0).Width(), 1);
  EXPECT_TRUE(ORect(nullptr).IsNull());
}

TEST(LinearMapping, TruncatesTowardZero) {
  // The line is y = x / 2, so 3 gives 1.5 and then 1, and -3 gives -1.
  const LinearMapping line({2, 1}, {10, 5});
  EXPECT_EQ(line.Map(3), 1);
  EXPECT_EQ(line.Map(-3), -1);
  EXPECT_EQ(line.Unmap(2), 4);
  EXPECT_EQ(line.Unmap(INT32_MAX), INT32_MIN);
  const LinearMapping vertical({4, 7}, {4, 9});
  EXPECT_EQ(vertical.Map(100), 7);
  // INT32_MIN stands for no answer, either out of range or on a vertical line.
  EXPECT_EQ(vertical.Unmap(7), INT32_MIN);
}

TEST(Arithmetic, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(MulDivInt(-5, 1, 2), -3);
  EXPECT_EQ(RoundToInt(2.5F), 3);
  EXPECT_EQ(RoundToInt(-2.5F), -3);
  EXPECT_EQ(IntHypot(2, 2), 3);
  // 16777217 is 2^24 + 1, which a float cannot hold.
  EXPECT_EQ(IntHypot(0, -16777217), 16777217);
  EXPECT_EQ(IntHypot(300000, -400000), 500000);
}

TEST(Arithmetic, EstimatesAnUnsignedQuotient) {
  EXPECT_EQ(MulDivUnsigned(UINT32_MAX, 7, UINT32_MAX), 7u);
  EXPECT_EQ(MulDivUnsigned(0x40000000, 100, UINT32_MAX), 25u);
  EXPECT_EQ(MulDivUnsigned(7, 5, 2), 18u);
}

}  // namespace
}  // namespace kestrun
