// A path as it is handed to a colour device.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/containers/Flags.h"
#include "foundation/math/OPoint.h"

namespace kestrun {

enum class FigureKind : uint32_t { Lines = 0, Bezier = 1, Ellipse = 2 };
enum class FigureFlag : uint32_t { Begins = 1, Ends = 2, Closes = 4 };
enum class FillMode : int32_t { Winding = 1, Alternate = 2 };
enum class ClipOperation : uint32_t {
  Keep = 0,     // the figures are drawn
  Replace = 1,  // the figures are the new clip region
  Remove = 3,
};

// One figure of a path, or a stretch of one, in device pixels.
struct SubPath {
  static constexpr Flags<FigureFlag> kWholeAndClosed{FigureFlag::Begins, FigureFlag::Ends,
                                                     FigureFlag::Closes};

  FigureKind kind = FigureKind::Lines;
  Flags<FigureFlag> flags;
  OPointArray points;
};

// The figures of a path and what they are drawn with. Colours are 0x00BBGGRR.
struct SubPathList {
  struct Pen {
    uint32_t color = 0;
    int32_t width = 0;
  };
  static constexpr int32_t kNoRop3 = -1;

  void AddSubPath(FigureKind kind, Flags<FigureFlag> flags, OPointArray points) {
    figures.push_back({kind, flags, std::move(points)});
  }

  std::optional<Pen> pen;
  std::optional<uint32_t> brush_color;
  int32_t rop3 = kNoRop3;
  FillMode fill_mode = FillMode::Winding;
  ClipOperation clip_operation = ClipOperation::Keep;
  std::vector<SubPath> figures;
};

}  // namespace kestrun
