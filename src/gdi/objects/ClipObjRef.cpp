/*
 * Reads a clip region as rectangles through GDI's enumeration, or overwrites the clip with a
 * single one.
 */
#include "gdi/objects/ClipObjRef.h"

#include <new>

namespace kestrun {

std::vector<ORect> ClipObjRef::GetRectangles() const {
  if (IsRect()) return {GetBounds()};
  std::vector<ORect> rectangles;
  if (!IsComplex()) return rectangles;

  CLIPOBJ_cEnumStart(clip_, TRUE, CT_RECTANGLES, CD_ANY, 0);
  for (bool more = true; more;) {
    // The buffer has room for one rectangle, so each call brings one at most; the count is checked
    // because a batch may be empty.
    ENUMRECTS batch{};
    more = CLIPOBJ_bEnum(clip_, sizeof batch, &batch.c);
    if (batch.c > 0) rectangles.emplace_back(batch.arcl[0]);
  }
  return rectangles;
}

void ClipObjRef::CreateRect(const ORect& bounds) {
  if (!clip_) {
    created_.reset(EngCreateClip());
    if (!created_) throw std::bad_alloc();
    clip_ = created_.get();
  }
  // With the number 0 SendClipToDevice does not take the new rectangle for a clip already sent.
  clip_->iUniq = 0;
  clip_->rclBounds = bounds.ToRectl();
  clip_->iDComplexity = DC_RECT;
  clip_->iFComplexity = FC_RECT;
  clip_->iMode = TC_RECTANGLES;
  clip_->fjOptions = 0;
}

}  // namespace kestrun
