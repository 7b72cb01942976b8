// Makes GoogleTest show the foundation's values readably when an expectation fails.
#pragma once

#include <ostream>

#include "foundation/math/OMeasure.h"
#include "foundation/math/ORect.h"
#include "foundation/text/OStringArray.h"

namespace kestrun {

// GoogleTest finds these overloads through the argument's namespace, so they must stay in kestrun.
// Wide text is turned into UTF-8 for the narrow stream.
inline void PrintTo(const OString& text, std::ostream* out) {
  *out << '"' << WideToUtf8(text.Wide()) << '"';
}

inline void PrintTo(const OPoint& point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const ORect& rect, std::ostream* out) {
  *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

// Shows the exact stored count, as a rounded length could hide a difference of one unit.
inline void PrintTo(const OMeasure& length, std::ostream* out) {
  *out << length.GetUnits() << " units";
}

}  // namespace kestrun
