#pragma once

#include <cstdint>

#include "foundation/math/OPoint.h"
#include "platform/Ddi.h"

namespace kestrun {

// The length of a vector, rounded up.
int64_t IntegerHypot(int32_t a, int32_t b);

// To the nearest pixel from 28.4 fixed point.
constexpr int32_t FixToPixels(int32_t value) {
  return static_cast<int32_t>((int64_t{value} + 8) >> 4);
}

// GDI's map from a font's units to the page. All but the test for emptiness need one.
class FontTransform {
 public:
  explicit FontTransform(FONTOBJ* font) : transform_(FONTOBJ_pxoGetXform(font)) {}

  explicit operator bool() const { return transform_ != nullptr; }

  OPoint ToPixels(OPoint vector) const { return Apply(XF_LTOL, vector); }
  // In 28.4 fixed point.
  OPoint ToFix(OPoint vector) const { return Apply(XF_LTOFX, vector); }
  XFORML GetMatrix() const;

 private:
  OPoint Apply(ULONG mode, OPoint vector) const;

  XFORMOBJ* transform_;
};

}  // namespace kestrun
