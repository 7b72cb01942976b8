#include "driver/core/base/geometry/StockMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/driver/core/base/support/Printers.h"
#include "tests/foundation/support/Printers.h"

namespace kestrun {
namespace {

using enum StockTracking;

// A label of 100 by 50 mm with 1 mm of liner on its left and 3 mm on its right, under a head of
// 104 mm that begins 2 mm in. A dot is a tenth of a millimetre.
LabelParameters Label(StockTracking tracking = Left) {
  LabelParameters label;
  label.resolution = {254, 254};
  label.stock_size = {100000, 50000};
  label.stock_margins = {.left = 1000, .right = 3000};
  label.tracking = tracking;
  label.maximum_size = {104000, 1000000};
  label.unprintable_width = 2000;
  return label;
}

StockMetrics Compute(const LabelParameters& label) {
  StockMetrics metrics;
  metrics.Setup(label);
  metrics.Compute();
  return metrics;
}

using Edges = std::array<int64_t, 4>;

Edges MarginsOf(const StockMetrics& metrics) {
  const Margins& margins = metrics.GetMargins();
  return {margins.left, margins.right, margins.top, margins.bottom};
}

TEST(StockMetrics, TrackingDecidesWhichPartOfTheStockIsPrintable) {
  const struct {
    StockTracking tracking;
    int64_t stock_width;
    int32_t printable;
    Edges margins;
  } kCases[] = {
      {Left, 100000, 990, {2000, 3000, 0, 0}},   {Left, 110000, 1040, {2000, 8000, 0, 0}},
      {Right, 100000, 1000, {1000, 3000, 0, 0}}, {Right, 110000, 1030, {8000, 3000, 0, 0}},
      {Center, 100000, 1000, {4000, 0, 0, 0}},   {Center, 110000, 1040, {7000, 3000, 0, 0}},
  };
  for (const auto& test : kCases) {
    LabelParameters label = Label(test.tracking);
    label.stock_size.x = test.stock_width;
    const StockMetrics metrics = Compute(label);
    EXPECT_EQ(metrics.GetPrintableSize(), OPoint(test.printable, 500));
    EXPECT_EQ(MarginsOf(metrics), test.margins);
  }
}

TEST(StockMetrics, TheTrackingShiftDependsOnThePrintersOwnOrientation) {
  const struct {
    StockTracking tracking;
    int32_t by_transform_orientation[4];
  } kCases[] = {{Right, {-20, 0, 10, 10}}, {Left, {-30, -30, 20, 20}}, {Center, {0, 0, 0, 0}}};
  for (const auto& test : kCases) {
    LabelParameters label = Label(test.tracking);
    label.stock_margins.left = 5000;
    for (uint32_t turns = 0; turns < 4; ++turns) {
      label.transform_orientation = turns;
      EXPECT_EQ(Compute(label).GetOriginShift(), OPoint(test.by_transform_orientation[turns], 0));
    }
  }
}

TEST(StockMetrics, SizesOffsetsAndShiftsTurnWithThePage) {
  const struct {
    OPoint physical;
    OPoint offset;
    OPoint shift;
    InclusiveRect printable;
  } kByOrientation[] = {
      {{1040, 500}, {10, 0}, {-25, 7}, {0, 7, 994, 399}},
      {{500, 1040}, {100, 10}, {-7, -25}, {0, 0, 392, 994}},
      {{1040, 500}, {30, 100}, {25, -7}, {5, 0, 999, 392}},
      {{500, 1040}, {0, 30}, {7, 25}, {7, 5, 399, 999}},
  };
  LabelParameters label = Label(Right);
  label.maximum_size.y = 40000;
  label.user_offset = {500, -700};
  for (const auto& expected : kByOrientation) {
    const StockMetrics metrics = Compute(label);
    EXPECT_EQ(metrics.GetPhysicalPageSize(), expected.physical);
    EXPECT_EQ(metrics.GetPhysicalOffset(), expected.offset);
    EXPECT_EQ(metrics.GetOriginShift(), expected.shift);
    EXPECT_EQ(metrics.GetPrintableRect(), expected.printable);
    ++label.orientation;
  }
}

// Where the printable rectangle lands when its corners are moved and turned as any drawing is.
InclusiveRect PrintableRectInPrinter(const StockMetrics& metrics, uint32_t turns) {
  const auto to_printer = [&](int32_t x, int32_t y) {
    const OPoint size = metrics.GetPrintableSize();
    x -= metrics.GetOriginShift().x;
    y -= metrics.GetOriginShift().y;
    const OPoint turned[] = {
        {x, y}, {y, size.x - x - 1}, {size.x - x - 1, size.y - y - 1}, {size.y - y - 1, x}};
    return turned[turns];
  };
  const InclusiveRect& rect = metrics.GetPrintableRect();
  const OPoint a = to_printer(rect.left, rect.top);
  const OPoint b = to_printer(rect.right, rect.bottom);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TEST(StockMetrics, ThePrinterRectangleIsWhereDrawingLandsHoweverPageAndPrinterAreTurned) {
  LabelParameters card = Label();
  card.card_stock = true;
  card.system = TransformSystem::WN;
  card.stock_margins.bottom = 1500;
  for (LabelParameters label : {Label(Left), Label(Right), card}) {
    for (const Vector offset : {Vector{0, 0}, Vector{500, 2000}, Vector{-500, -2000}}) {
      label.user_offset = offset;
      for (uint32_t both = 0; both < 16; ++both) {
        label.orientation = both % 4;
        label.transform_orientation = both / 4;
        const StockMetrics metrics = Compute(label);
        const uint32_t turns = (4 + label.orientation - label.transform_orientation) % 4;
        EXPECT_EQ(metrics.GetPrinterRect(), PrintableRectInPrinter(metrics, turns)) << both;
      }
    }
  }
}

TEST(StockMetrics, AnOffsetBeyondTheLabelLeavesOneColumnForGdiAndNothingForThePrinter) {
  LabelParameters label = Label();
  label.user_offset.x = 200000;
  const StockMetrics metrics = Compute(label);
  EXPECT_EQ(metrics.GetPrintableRect(), (InclusiveRect{0, 0, 0, 499}));
  EXPECT_EQ(metrics.GetPrinterRect(), std::nullopt);
}

TEST(StockMetrics, ACardTakesTheWiderOfItsOwnMarginsAndThePrinters) {
  LabelParameters card = Label();
  card.card_stock = true;
  card.stock_margins = {3000, 4000, 500, 2500};
  card.unprintable_margins = {1000, 1000, 1000, 1000};
  StockMetrics metrics = Compute(card);
  EXPECT_EQ(metrics.GetPhysicalPageSize(), OPoint(1000, 500));
  EXPECT_EQ(metrics.GetPrintableSize(), OPoint(930, 465));
  EXPECT_EQ(metrics.GetOriginShift(), OPoint(-20, 0));
  EXPECT_EQ(metrics.GetPrinterRect(), std::nullopt);

  card.system = TransformSystem::WN;
  card.orientation = 1;
  EXPECT_EQ(Compute(card).GetOriginShift(), OPoint(-15, 30));
}

TEST(StockMetrics, UnprintableMarginsGrowEvenlyAroundWhatThePrinterCanPrint) {
  LabelParameters label = Label();
  label.has_unprintable_margins = true;
  label.unprintable_margins = {500, 500, 1000, 2000};
  label.maximum_size = {95000, 41000};
  const StockMetrics metrics = Compute(label);
  EXPECT_EQ(MarginsOf(metrics), (Edges{3500, 5500, 4000, 5000}));
  EXPECT_EQ(metrics.GetOriginShift(), OPoint(0, 0));
  EXPECT_EQ(metrics.GetPrinterRect(), (InclusiveRect{0, 0, 949, 409}));
}

TEST(StockMetrics, SizesRoundUpAndOffsetsToTheNearestDotOfTheirOwnAxis) {
  LabelParameters label = Label(Right);
  label.resolution = {203, 300};
  label.stock_margins.left = 160;
  label.orientation = 1;
  const StockMetrics metrics = Compute(label);
  EXPECT_EQ(metrics.GetPrintableSize(), OPoint(591, 800));  // 590.6 and 799.2
  EXPECT_EQ(metrics.GetPhysicalOffset(), OPoint(0, 1));     // 1.3
  EXPECT_EQ(metrics.GetPhysicalPageSizeTenthMm(), OPoint(500, 1032));
}

}  // namespace
}  // namespace kestrun
