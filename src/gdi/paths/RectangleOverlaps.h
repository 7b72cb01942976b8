#pragma once

#include <vector>

#include "foundation/math/ORect.h"

namespace kestrun {

// Whether two of the rectangles have an area in common, found in n log n. Rectangles without an
// area have nothing in common with any.
bool AnyTwoOverlap(std::vector<ORect> rectangles);

}  // namespace kestrun
