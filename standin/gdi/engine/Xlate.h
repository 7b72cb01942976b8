#pragma once

#include <vector>

#include "standin/gdi/engine/Palette.h"

namespace standin {

// An XLATEOBJ: turns the pixel values of a source into those of a target. Every XLATEOBJ that the
// engine is given must be one of these.
class Xlate : public XLATEOBJ {
 public:
  Xlate(ULONG source_format, Palette source, Palette target);
  Xlate(const Xlate&) = delete;
  Xlate& operator=(const Xlate&) = delete;

  const Palette& source() const { return source_; }
  const Palette& target() const { return target_; }
  COLORREF ColorOf(uint32_t pixel) const { return source_.ColorOf(pixel, source_format_); }

  static bool IsTrivial(const XLATEOBJ* xlate) { return !xlate || (xlate->flXlate & XO_TRIVIAL); }

  static uint32_t Translate(const XLATEOBJ* xlate, uint32_t pixel) {
    if (IsTrivial(xlate)) return pixel;
    if (xlate->flXlate & XO_TABLE) return pixel < xlate->cEntries ? xlate->pulXlate[pixel] : 0;
    const auto& own = *static_cast<const Xlate*>(xlate);
    return own.target_.Nearest(own.ColorOf(pixel));
  }

 private:
  ULONG source_format_;
  Palette source_;
  Palette target_;
  std::vector<ULONG> table_;
};

}  // namespace standin
