#pragma once

#include <span>
#include <vector>

#include "platform/DdiTypes.h"

namespace standin {

// A CLIPOBJ. A driver may rewrite its public fields, so they are read afresh at each use.
class Clip : public CLIPOBJ {
 public:
  // Clips nothing.
  Clip() : CLIPOBJ{} { iFComplexity = FC_RECT; }
  // The region of rectangles that do not overlap.
  explicit Clip(std::vector<RECTL> rects);

  std::span<const RECTL> rects() const { return rects_; }

  // Sets the public fields for a drawing that stays within `drawn`, as GDI does before each call.
  // False when nothing of it is visible.
  bool Focus(const RECTL& drawn);

  ULONG StartEnumeration();
  // Fills `room` and answers how much of it is used.
  size_t Enumerate(std::span<RECTL> room);
  bool HasMore() const { return next_ < pending_.size(); }

 private:
  std::vector<RECTL> rects_;
  std::vector<RECTL> pending_;
  size_t next_ = 0;
};

// The parts of `area` that a clip lets through; the clip may be null.
std::vector<RECTL> VisibleRects(const CLIPOBJ* clip, const RECTL& area);

}  // namespace standin
