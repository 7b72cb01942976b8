#pragma once

#include <optional>

#include "platform/Ddi.h"

namespace kestrun {

// What GDI passes to one of the three path entry points; what a call does not have is null.
struct PathCall {
  // In pixels. None without a pen, and for one that is not equally wide in all directions.
  std::optional<float> GetPenWidth() const;
  bool HasPatternBrush() const;

  PATHOBJ* path = nullptr;
  CLIPOBJ* clip = nullptr;
  XFORMOBJ* transform = nullptr;
  BRUSHOBJ* stroke_brush = nullptr;
  const LINEATTRS* line = nullptr;
  BRUSHOBJ* fill_brush = nullptr;
  MIX mix = 0;
  FLONG options = 0;
};

}  // namespace kestrun
