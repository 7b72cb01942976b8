// The figures from which a label's geometry follows. Lengths are in micrometres, with x across the
// print head and y along the feed.
#pragma once

#include <cstdint>

#include "foundation/math/OMeasure.h"
#include "foundation/math/OPoint.h"
#include "model/ModelRecord.h"

namespace kestrun {

// A size or a distance, wide enough for any sum of outside values.
struct Vector {
  int64_t x = 0;
  int64_t y = 0;
};

struct Margins {
  int64_t left = 0;
  int64_t right = 0;
  int64_t top = 0;
  int64_t bottom = 0;
};

struct LabelParameters {
  // The job.
  uint32_t orientation = 0;  // quarter turns
  OPoint resolution;
  Vector user_offset;

  // The stock.
  Vector stock_size;
  Margins stock_margins;
  bool card_stock = false;
  bool variable_length = false;
  OMeasure variable_top_margin;
  OMeasure variable_bottom_margin;

  // The printer.
  TransformSystem system = TransformSystem::ES;
  uint32_t transform_orientation = 0;
  StockTracking tracking = StockTracking::Left;
  Vector maximum_size;  // the width of the print head, and the longest label
  int64_t unprintable_width = 0;
  bool has_unprintable_margins = false;
  Margins unprintable_margins;  // all 0 when it has none
};

// The unturned label under the print head.
struct LabelLayout {
  Vector physical_size;
  Vector printable_size;
  Margins margins;
  Vector shift;  // from the printer's origin to GDI's
};

LabelLayout LayOutLabel(const LabelParameters& label);

}  // namespace kestrun
