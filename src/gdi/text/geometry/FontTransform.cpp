#include "gdi/text/geometry/FontTransform.h"

#include <cmath>

namespace kestrun {

int64_t IntegerHypot(int32_t a, int32_t b) {
  const auto square = [](int64_t value) {
    return static_cast<uint64_t>(value) * static_cast<uint64_t>(value);
  };
  const uint64_t sum = square(a) + square(b);
  // A double's root is too small by less than one, and never a whole number too large.
  auto length = static_cast<int64_t>(std::sqrt(static_cast<double>(sum)));
  while (square(length) < sum) ++length;
  return length;
}

XFORML FontTransform::GetMatrix() const {
  XFORML matrix{1, 0, 0, 1, 0, 0};
  XFORMOBJ_iGetXform(transform_, &matrix);
  return matrix;
}

OPoint FontTransform::Apply(ULONG mode, OPoint vector) const {
  POINTL input = vector.ToPointl();
  POINTL output{};
  XFORMOBJ_bApplyXform(transform_, mode, 1, &input, &output);
  return output;
}

}  // namespace kestrun
