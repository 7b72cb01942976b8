#pragma once

#include <span>
#include <vector>

#include "platform/DdiTypes.h"

namespace standin {

// The middle of a pixel in 28.4 coordinates, held within the range that they have.
POINTFIX ToFix(POINTL pixel);

// A PATHOBJ: figures of lines and Bézier curves. Each figure begins with MoveTo.
class Path : public PATHOBJ {
 public:
  // A run of lines or of curves, as PATHOBJ_bEnum hands it out.
  struct Batch {
    FLONG flags;
    size_t first;
    ULONG count;
  };

  Path() : PATHOBJ{} {}

  // As in GDI, the outlines of these two run through the last column and row inside `box`.
  static Path Rectangle(const RECTL& box);
  static Path Ellipse(const RECTL& box);
  static Path Line(POINTL from, POINTL to) { return Path().AddFigure({from, to}, false); }

  Path& MoveTo(POINTFIX point);
  Path& LineTo(POINTFIX point);
  Path& CurveTo(POINTFIX control1, POINTFIX control2, POINTFIX end);
  Path& Close();
  // Straight lines through whole pixels.
  Path& AddFigure(const std::vector<POINTL>& corners, bool closed = true);

  std::span<const Batch> batches() const { return batches_; }
  std::span<const POINTFIX> Points(const Batch& batch) const {
    return std::span(points_).subspan(batch.first, batch.count);
  }
  // The pixels that lie within `margin` of the points' box.
  RECTL PixelBounds(LONG margin = 0) const;

  void StartEnumeration() { next_ = 0; }
  // False with the last batch.
  bool Enumerate(PATHDATA& data);

 private:
  void Append(FLONG kind, std::initializer_list<POINTFIX> points);

  std::vector<POINTFIX> points_;
  std::vector<Batch> batches_;
  size_t next_ = 0;
};

}  // namespace standin
