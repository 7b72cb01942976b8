#pragma once

#include <memory>

#include "standin/gdi/engine/Bitmap.h"

namespace standin {

// A BRUSHOBJ. Its public fields say all, so a driver may copy it, or make a solid one itself.
class Brush : public BRUSHOBJ {
 public:
  static constexpr ULONG kPatterned = 0xFFFFFFFF;

  explicit Brush(ULONG pixel) : BRUSHOBJ{pixel, nullptr, 0} {}
  // The pattern holds pixel values of the target.
  explicit Brush(Bitmap pattern)
      : BRUSHOBJ{kPatterned, nullptr, 0}, pattern_(std::make_unique<Bitmap>(std::move(pattern))) {
    pvRbrush = pattern_.get();
  }

  static const Bitmap* PatternOf(const BRUSHOBJ& brush) {
    return brush.iSolidColor == kPatterned ? static_cast<const Bitmap*>(brush.pvRbrush) : nullptr;
  }

 private:
  std::unique_ptr<Bitmap> pattern_;
};

}  // namespace standin
