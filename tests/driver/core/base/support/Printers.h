// Readable values in the messages of failed tests.
#pragma once

#include <ostream>

#include "driver/core/base/geometry/InclusiveRect.h"

namespace kestrun {

inline void PrintTo(const InclusiveRect& rect, std::ostream* out) {
  *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

}  // namespace kestrun
