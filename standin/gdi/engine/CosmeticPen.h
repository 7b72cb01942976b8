#pragma once

#include <cstdint>
#include <vector>

#include "standin/gdi/engine/Painter.h"
#include "standin/gdi/engine/Path.h"

namespace standin {

// Draws lines one pixel wide. A line leaves out its last pixel, which is the next one's first.
class CosmeticPen {
 public:
  // One unit of the pen's style is `style_step` pixels long.
  CosmeticPen(Painter& painter, const LINEATTRS& pen, LONG style_step);

  void Stroke(const Path& path);

 private:
  void LineTo(POINTL to);
  void CurveTo(POINTFIX start, std::span<const POINTFIX> points);
  bool IsInDash(int64_t distance) const;

  Painter& painter_;
  std::vector<int64_t> style_ends_;  // Where each dash and gap ends; empty for a solid line.
  bool starts_with_gap_;
  POINTL position_{};
  int64_t travelled_ = 0;  // Pixels since the figure's start.
};

}  // namespace standin
