#pragma once

#include <cstdint>

namespace kestrun {

// Where a text in a data font was drawn, in device dots.
struct DataFontPlacement {
  int32_t x = 0;
  int32_t y = 0;
  uint32_t rotation = 0;  // the quadrant of the escapement
  int32_t height = 0;     // of the em
  int32_t width = 0;      // the sum of the advances
};

}  // namespace kestrun
