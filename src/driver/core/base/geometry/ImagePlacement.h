#pragma once

#include <cstdint>

#include "driver/core/base/geometry/LabelParameters.h"
#include "foundation/math/OPoint.h"

namespace kestrun {

class prtdev;

// Where the printer must put the drawn part of a page bitmap, in its coordinates and in dots.
class ImagePlacement {
 public:
  enum class Corner { Origin, TopLeft, TopRight, BottomLeft, BottomRight };

  // `blank` is what was trimmed off the page as GDI sees it, and `size` what is left, turned for
  // the printer.
  ImagePlacement(const prtdev& device, const Margins& blank, OPoint size);

  // Only a printer that counts its rows upwards tells the corners apart.
  int32_t GetX(Corner corner = Corner::Origin) const;
  int32_t GetY(Corner corner = Corner::Origin) const;

 private:
  Vector position_;
  OPoint extent_;  // from the origin corner to the opposite one
};

}  // namespace kestrun
